/*
 * Sorts levels into three lands by two borders, with one pair for scenery and music and another
 * for the banner's name, and derives a land's picture and music.
 */
#include "battle/scene/Lands.h"

#include "foundation/data/Tool.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

// Both borders are inclusive: for scenery, level 20 is still Orchard and 46 is the first of
// FlameMountain.
Land landByBorders(int level, int lastOfOrchard, int lastOfValley) {
    if (level <= lastOfOrchard) return Land::Orchard;
    return level <= lastOfValley ? Land::BlossomValley : Land::FlameMountain;
}

}  // namespace

Land landOf(int level) {
    return landByBorders(level, 20, 45);
}

Land namedLandOf(int level) {
    return landByBorders(level, 18, 41);
}

Land drawLand() {
    constexpr int kPercent = 33;
    if (randomBelow(100) < kPercent) return Land::Orchard;
    return randomBelow(100) < kPercent ? Land::BlossomValley : Land::FlameMountain;
}

std::string backgroundOf(Land land) {
    return Tool::formatString("FruitUI/game/background_%d.jpg", toInt(land));
}

MUSIC_NAME musicOf(Land land) {
    if (land == Land::Orchard) return MUSIC_NAME::BattleA;
    return land == Land::BlossomValley ? MUSIC_NAME::BattleB : MUSIC_NAME::BattleC;
}

}  // namespace peach
