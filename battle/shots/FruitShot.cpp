/*
 * Moves a fruit in a straight line at a fixed speed, turns it round at the side walls and keeps
 * its hit box with it. The scheduled move does the step and then calls collisionDetection, where
 * the game decides what was hit; vanish ends the schedule.
 */
#include "battle/shots/FruitShot.h"

#include "battle/field/Field.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Animations.h"

namespace peach {
namespace {

constexpr float kPlainSpeed = 1000;
constexpr float kHeavySpeed = 1200;
constexpr float kWallMargin = 25;
constexpr int kGlowZ = 2;
constexpr float kHitPointLead = 15;

std::string shotAnimationOf(Enum_FruitName fruit) {
    // The little pineapple borrows the shot animation of the big one.
    const Enum_FruitName look = fruit == Enum_FruitName::LittlePineapple ? Enum_FruitName::Pineapple : fruit;
    return GameDateManager::getFruitNameStr(look) + "Bullet";
}

}  // namespace

void FruitShot::loadAnimations(Enum_FruitName fruit) {
    auto& animations = Animations::getInstance();
    animations.load("fruitAnimation/" + GameDateManager::getFruitNameStr(fruit));
    animations.load("bulletAnimation/" + shotAnimationOf(fruit));
    animations.load("bulletAnimation/bulletEffects");
}

void FruitShot::initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    fruitInfo = fruit;
    bulletState = kind;
    dirX = aim.direction.x;
    dirY = aim.direction.y;
    rotation = aim.rotation;
    setRotation(rotation);

    body = addArmatureToParent(make<Armature>(shotAnimationOf(fruit.name), "bullet"), this);
    // A plain shot has this effect too, at opacity 0, because vanish plays the ending on it.
    effect = addArmatureToParent(make<Armature>("bulletEffects"), this, kGlowZ);
    if (isHeavy()) {
        effect->play(getGlow());
    } else {
        effect->setOpacity(0);
    }

    createBoundingBox(kWidth);
    schedule(&FruitShot::move, field::kTick);
}

void FruitShot::setPosition(float x, float y) {
    place({x, y});
    // The hit box must follow here, as collision checks read it and not the position.
    boundingBox = boxOffset.movedBy({x, y});
}

void FruitShot::createBoundingBox(float width) {
    // With a width of 44 the box starts 22 left of and below the shot, so at (100, 200) it spans
    // 78 to 122 and 178 to 222.
    boxOffset = {{-width / 2, -width / 2}, {width, width}};
    boundingBox = boxOffset.movedBy(getPosition());
}

float FruitShot::stepOf(Enum_BulletState kind) {
    return (kind == Enum_BulletState::Normal ? kPlainSpeed : kHeavySpeed) / field::kTicksPerSecond;
}

bool FruitShot::isAtWall(Vec2 position) {
    return position.x < kWallMargin || position.x > field::kWidth - kWallMargin;
}

void FruitShot::move() {
    // The test comes before the step. A shot that goes 10 sideways in a tick may pass from 30 to
    // 20, then turns and is back at 30, outside the margin, so it does not turn twice.
    if (isAtWall(getPosition())) {
        playSound(Sfx::WallBounce);
        dirX = -dirX;
        rotation = -rotation;
    }
    setPosition(getPosition() + getDirection() * stepOf(bulletState));
    setRotation(rotation);
    collisionDetection();
}

void FruitShot::placeHitPoint(Vec2 target) {
    // A shot at (100, 100) with its target at (100, 160) gets the point (100, 115).
    hitPoint = getPosition() + (target - getPosition()).normalized() * kHitPointLead;
}

void FruitShot::vanish(std::string_view fading, float seconds) {
    unschedule(&FruitShot::move);
    // From here on body is null, while the effect stays until the shot is freed.
    removeArmatureFromParent(std::exchange(body, nullptr));
    effect->play(fading);
    freeAfter(seconds);
}

}  // namespace peach
