/*
 * Takes a shot from its collision check to its end. Above the field it is a miss; below, the game
 * looks for a hit. Both a miss and a hurt go through setMoveState, which tells the scene first and
 * then calls hit.
 */
#include "special/common/SpecialBullet.h"

#include "battle/field/Field.h"
#include "battle/launcher/BaseGun.h"
#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialScene.h"

namespace peach {
namespace {

constexpr float kVanishSeconds = 0.5f;

}  // namespace

void SpecialBullet::collisionDetection() {
    if (getY() > field::kTop) {
        setMoveState(Enum_BulletMoveState::Miss);
    } else {
        findHit();
    }
}

void SpecialBullet::strike(SpecialTarget& target) {
    earnBeanIfHeavy();
    hurt(target);
}

void SpecialBullet::hurt(SpecialTarget& target) {
    // Must come before setMoveState, which leads to showEffect, where the point is read.
    placeHitPoint(target.getPosition());
    setMoveState(Enum_BulletMoveState::Hit);
    target.hurt(fruitInfo.fruitDate, bulletState, getDirection());
}

void SpecialBullet::earnBeanIfHeavy() {
    if (isHeavy()) game.gun->addBeans();
}

void SpecialBullet::setMoveState(Enum_BulletMoveState next) {
    moveState = next;
    if (next == Enum_BulletMoveState::Miss) {
        game.scene->hitMonster(Enum_FruitHitMonsterEvent::Miss);
    } else if (game.rules.hitsMakeCombo) {
        game.scene->hitMonster(Enum_FruitHitMonsterEvent::SpecialHit);
    }
    hit();
    // Asked after hit, because an override may have set the shot flying again.
    if (!isFlying()) playSound(game.rules.shotEndSound);
}

void SpecialBullet::hit() {
    std::erase(game.bullets, this);
    vanish("storageDisappear_1", kVanishSeconds);

    // A miss has no target to place the point.
    if (moveState == Enum_BulletMoveState::Miss) hitPoint = getPosition();
    showEffect();
}

void SpecialBullet::showEffect() {
    game.scene->hurt(hitPoint);
}

}  // namespace peach
