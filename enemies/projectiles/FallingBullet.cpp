/*
 * Drops a projectile by a fixed step each frame until its position lies in a barrier's hit box or
 * reaches the stop line. It then deals its damage once and tells land() what was hit.
 */
#include "enemies/projectiles/FallingBullet.h"

#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Fence.h"
#include "battle/state/GamingDate.h"

namespace peach {

void FallingBullet::initBullet(Vec2 start) {
    createBody(flight.caster, flight.movement);
    setPosition(start);
    schedule(&FallingBullet::move);
}

void FallingBullet::move() {
    setY(getY() - flight.step);
    BaseAttackBarrier* barrier = checkAttackBarrier();
    if (!barrier && getY() > flight.stopLine) return;

    // The projectile may linger after it lands; without this, it would fall on and deal its damage
    // again in the next frame.
    unschedule(&FallingBullet::move);
    land(hitTarget(barrier));
}

BaseAttackBarrier* FallingBullet::checkAttackBarrier() const {
    for (BaseAttackBarrier* barrier : battle().attackBarriers) {
        if (barrier->getHitBox().contains(getPosition())) return barrier;
    }
    return nullptr;
}

FallingBullet::Target FallingBullet::hitTarget(BaseAttackBarrier* barrier) const {
    if (barrier) {
        barrier->hurt(flight.damage);
        return Target::Barrier;
    }
    Fence* fence = battle().findFenceBelow(getX());
    if (!fence) return Target::Nothing;
    fence->injured(flight.damage);
    return Target::Fence;
}

}  // namespace peach
