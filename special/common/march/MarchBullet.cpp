/*
 * Checks a shot against the barriers first; touching one makes it a miss, and monsters are not
 * tried.
 */
#include "special/common/march/MarchBullet.h"

#include "battle/field/Barrier.h"

namespace peach {

void MarchBullet::findHit() {
    if (std::ranges::any_of(game.barriers, [this](const Barrier* barrier) { return touches(barrier->getHitBox()); })) {
        setMoveState(Enum_BulletMoveState::Miss);
    } else {
        meetMonsters();
    }
}

}  // namespace peach
