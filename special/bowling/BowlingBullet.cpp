#include "special/bowling/BowlingBullet.h"

#include "special/common/march/MarchingMonster.h"

namespace peach {

void BowlingBullet::meetMonsters() {
    while (MarchingMonster* monster = findTouched(game.fieldMonsters)) pierce(*monster);
}

void BowlingBullet::pierce(SpecialTarget& monster) {
    // Only a charged shot earns a bean here, and only one.
    if (!std::exchange(hasPierced, true) && bulletState == Enum_BulletState::Storage) earnBeanIfHeavy();
    hurt(monster);
}

void BowlingBullet::hit() {
    if (moveState == Enum_BulletMoveState::Miss) return MarchBullet::hit();
    moveState = Enum_BulletMoveState::Fly;
    showEffect();
}

}  // namespace peach
