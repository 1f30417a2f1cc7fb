/*
 * Scales the shot to 0.8 with a box to match, and after each collision pass ends a shot still
 * flying outside the margins.
 */
#include "battle/shots/LittlePineappleBullet.h"

#include "battle/field/Field.h"

namespace peach {
namespace {

constexpr float kScale = 0.8f;
constexpr float kSideMargin = 30;

constexpr bool isInRange(Vec2 at) {
    return at.x > kSideMargin && at.x < field::kWidth - kSideMargin && at.y > field::kFenceLine && at.y <= field::kTop;
}

}  // namespace

void LittlePineappleBullet::initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    BaseBullet::initBullet(fruit, aim, kind);
    body->setScale(kScale);
    createBoundingBox(kWidth * kScale);
}

void LittlePineappleBullet::collisionDetection() {
    BaseBullet::collisionDetection();
    // Asked after the base pass, so that an outcome set there is not overwritten with a miss.
    if (isFlying() && !isInRange(getPosition())) setMoveState(Enum_BulletMoveState::Miss);
}

}  // namespace peach
