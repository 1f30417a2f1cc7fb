/*
 * Doubles a monster's attack after the base set-up, and on death takes it off the field before the
 * scene counts it.
 */
#include "special/bowling/BowlingMonster.h"

#include "special/bowling/BowlingGamingDate.h"
#include "special/bowling/BowlingScene.h"

namespace peach {

void BowlingMonster::initMonster(const S_CustomMoster& record) {
    MarchingMonster::initMonster(record);
    stats.attack *= 2;
}

void BowlingMonster::dead() {
    leaveField();
    knockAway();
    BowlingGamingDate::getInstance().getScene<BowlingScene>().monsterDead();
}

}  // namespace peach
