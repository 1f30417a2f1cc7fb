/*
 * Takes a shot monster off its colour's count, and unlists the colour at zero.
 */
#include "special/bobble/BobbleScene.h"

#include "special/bobble/BobbleGamingDate.h"

namespace peach {

void BobbleScene::monsterDead(Enum_Color colour) {
    ColourCounts& counts = BobbleGamingDate::getInstance().colourCounts;
    if (--counts[colour] == 0) counts.erase(colour);
    subMonster();
}

}  // namespace peach
