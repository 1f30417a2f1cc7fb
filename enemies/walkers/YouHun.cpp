/*
 * Sinks straight down without the base move while between the top and the breakthrough line;
 * elsewhere the base move takes over.
 */
#include "enemies/walkers/YouHun.h"

namespace peach {

void YouHun::move() {
    const bool isFloating = isInField && getY() > field::kBreakthroughLine && getY() < field::kTop;
    if (state == Enum_MonsterState::Walk && isFloating) {
        setY(getY() - getStep());
    } else {
        BaseMonster::move();
    }
}

void YouHun::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    perish();
    fadeAway();
}

}  // namespace peach
