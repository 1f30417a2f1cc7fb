/*
 * Holds the settings and colour counts of colour matching, and tells which colours are on the
 * field now.
 */
#include "special/bobble/BobbleGamingDate.h"

#include "foundation/data/ReadJson.h"
#include "special/bobble/BobbleMonster.h"

namespace peach {

BobbleGamingDate::BobbleGamingDate()
    : MarchGamingDate({.hudLayout = "FruitUI/bowling.json",
                       .baseScore = 30'000,
                       .fruitNum = 40,
                       .monsterNum = 28,
                       .pauseButtonClicks = false}) {}

void BobbleGamingDate::initInfo() {
    MarchGamingDate::initInfo();
    // Read once and kept for later visits; an empty result is tried again on the next.
    if (chapters.empty()) chapters = ReadJson::getInstance().readBobble();

    // Drops what an earlier play left over, so that colours erased during it are listed again.
    colourCounts.clear();
    for (const Enum_Color colour : enumRange(Enum_Color::Yellow, Enum_Color::Purple)) colourCounts[colour] = 0;
}

bool BobbleGamingDate::isOnField(Enum_Color colour) const {
    return std::ranges::any_of(fieldMonsters,
                               [colour](const MarchingMonster* monster) { return colourOf(*monster) == colour; });
}

}  // namespace peach
