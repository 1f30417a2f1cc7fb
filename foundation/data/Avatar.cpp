/*
 * Turns any head number into a picture path: 203 gives monsterIcon_03, and the unknown 150 gives
 * heroIcon_01.
 */
#include "foundation/data/Avatar.h"

#include "foundation/data/Tool.h"

namespace peach::avatars {

std::string picture(int avatar) {
    if (isMonster(avatar)) return Tool::formatString("FruitUI/handbook/monsterIcon_%02d.png", avatar - kMonsterBase);
    return Tool::formatString("FruitUI/handbook/heroIcon_0%d.png", validated(avatar) - kHeroBase);
}

}  // namespace peach::avatars
