/*
 * Lets a cloud grow, drift towards a random point and disperse, while its box hides monsters from
 * shots. The cloud stands in the battle's smokeClouds from initBullet() to freeMemory().
 */
#include "enemies/projectiles/HuangShuLangBullet.h"

#include "battle/state/GamingDate.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr Vec2 kStartOffset{-5, 30};
// The box is centred on the cloud and reaches 110 pixels to each side, 90 up and 90 down.
constexpr Rect kBoxOffset{{-110, -90}, {220, 180}};

constexpr Vec2 kTargetAreaCorner{120, 304};
constexpr int kTargetAreaWidth = 240;
constexpr int kTargetAreaHeight = 220;

constexpr float kFullScale = 2;
constexpr float kGrowSeconds = 1;
constexpr float kDriftSeconds = 6;
constexpr float kDriftStep = 0.5f;  ///< pixels a frame
constexpr float kDisperseSeconds = 1;

// Judges by the direction of travel: on the way left to 150, 149 has passed and 151 has not.
constexpr bool hasPassed(float position, float goal, float way) {
    return way > 0 ? position > goal : position < goal;
}

}  // namespace

void HuangShuLangBullet::initBullet(Vec2 start) {
    battle().smokeClouds.emplace_back(this);
    // The offset must be there before the first setPosition(), which places the box.
    boundingBox.offset = kBoxOffset;
    setPosition(start + kStartOffset);
    target = kTargetAreaCorner + Vec2{static_cast<float>(randomBelow(kTargetAreaWidth)),
                                      static_cast<float>(randomBelow(kTargetAreaHeight))};
    direction = (target - start).normalized();

    createBody(Enum_MonsterName::HuangShuLang, "fart_1");
    body->setOpacity(0);
    body->setScale(0);
    body->run(spawn(fadeIn(kGrowSeconds), scaleTo(kFullScale, kGrowSeconds)));
    // The two waits add up: the drift starts after 1 second, and the cloud disperses after 7,
    // whether or not it has arrived.
    run(sequence(after(kGrowSeconds, [this] { schedule(&HuangShuLangBullet::move); }),
                 after(kDriftSeconds, [this] { disperse(); })));
}

void HuangShuLangBullet::setPosition(float x, float y) {
    place({x, y});
    boundingBox.follow({x, y});
}

void HuangShuLangBullet::move() {
    setPosition(getPosition() + direction * kDriftStep);
    // The direction was taken from the caster's place, not from the offset start, so the path runs
    // beside the target and arrival is judged on each axis.
    if (hasPassed(getX(), target.x, direction.x) && hasPassed(getY(), target.y, direction.y)) {
        unschedule(&HuangShuLangBullet::move);
    }
}

void HuangShuLangBullet::disperse() {
    unschedule(&HuangShuLangBullet::move);
    body->play("fart_2");
    freeAfter(kDisperseSeconds);
}

void HuangShuLangBullet::freeMemory() {
    std::erase(battle().smokeClouds, this);
    BaseMonsterBullet::freeMemory();
}

}  // namespace peach
