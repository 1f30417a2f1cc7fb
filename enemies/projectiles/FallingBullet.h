#pragma once

#include "enemies/projectiles/BaseMonsterBullet.h"

namespace peach {

class BaseAttackBarrier;

/// A projectile that drops straight down on Tang Seng, an ice wall, or the fence section of its column.
class FallingBullet : public BaseMonsterBullet {
public:
    void initBullet(Vec2 start) override;

protected:
    struct Flight {
        Enum_MonsterName caster;
        std::string_view movement;
        float step;  ///< pixels a frame
        float stopLine;
        int damage;
    };

    enum class Target { Nothing, Barrier, Fence };

    explicit FallingBullet(const Flight& ownFlight) : flight(ownFlight) {}

    /// Shows the impact, and sees to it that the projectile is freed.
    virtual void land(Target target) = 0;

private:
    void move();
    BaseAttackBarrier* checkAttackBarrier() const;

    /// Hurts the barrier or, without one, the fence.
    Target hitTarget(BaseAttackBarrier* barrier) const;

    Flight flight;
};

}  // namespace peach
