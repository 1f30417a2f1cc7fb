/*
 * Strolls in straight legs towards random goals inside a fixed range. chooseLeg turns a goal into
 * a heading and a duration, and move uses up that time tick by tick before asking for the next
 * leg. The clock lives in the derived class and is written through the references that legClock
 * returns.
 */
#include "enemies/walkers/WanderingMonster.h"

#include "battle/field/Field.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr Rect kRange{{10, field::kFenceLine}, {field::kWidth - 20, field::kHeight}};
constexpr float kLongestLeg = 100;

// Dropping the fraction lets a distance of 100.9 still pass as a leg of 100.
float wholePixelsBetween(Vec2 from, Vec2 to) {
    return std::trunc(from.distanceTo(to));
}

Vec2 drawGoalNear(Vec2 position) {
    // From outside the range no goal might be near enough.
    const Vec2 from{std::clamp(position.x, kRange.left(), kRange.right()),
                    std::clamp(position.y, kRange.bottom(), kRange.top())};
    while (true) {
        const Vec2 goal = kRange.origin + kRange.size.at({randomUnit(), randomUnit()});
        if (wholePixelsBetween(from, goal) <= kLongestLeg) return goal;
    }
}

}  // namespace

void WanderingMonster::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Attack) {
        // Only the state is recorded; no base attack begins, and move does nothing until he walks
        // again.
        state = next;
        return;
    }
    BaseMonster::setState(next);
    if (state == Enum_MonsterState::Walk && isInField) chooseLeg();
}

void WanderingMonster::chooseLeg() {
    const Vec2 goal = drawGoalNear(getPosition());
    heading = (goal - getPosition()).normalized();
    const LegClock leg = legClock();
    leg.walked = 0;
    // A leg ends by time, not on arrival: 90 pixels at speed 30 last 3 seconds. The speed must not
    // be zero here.
    leg.lasts = wholePixelsBetween(getPosition(), goal) / monsterDate.speed;
}

void WanderingMonster::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (isEnteringField()) {
        onArrival();
        BaseMonster::move();
        chooseLeg();
    } else if (isInField && getY() < field::kTop) {
        setPosition(getPosition() + heading * getStep());
        const LegClock leg = legClock();
        leg.walked += field::kTick;
        if (leg.walked >= leg.lasts) chooseLeg();
    } else {
        BaseMonster::move();
        // One that has strayed over the top turns back, instead of setting out the same way again.
        if (isInField) chooseLeg();
    }
}

}  // namespace peach
