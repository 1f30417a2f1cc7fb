#pragma once

#include <functional>
#include <optional>

#include "battle/shots/BulletEnums.h"
#include "platform/core/Geometry.h"

namespace peach {

class BaseGun;
class Driver;

/// A bot's finger on the launcher, of the battle or of a mini-game.
class Gunner {
public:
    /// Where to touch for a shot of that kind; nothing if it would be wasted.
    using Sight = std::function<std::optional<Vec2>(Enum_BulletState)>;

    /// About how long a shot takes to leave once it is let go.
    static constexpr float kWindUpSeconds = 0.07f;

    Gunner(Driver& hand, const BaseGun& launcher) : driver(hand), gun(launcher) {}

    /// One step of firing: touches the field, holds for a full charge if that is wanted, and lets go when `sight` finds
    /// something to hit. During a burst it steers.
    void shoot(const Sight& sight, bool wantsCharge);

    bool canArmBurst() const;
    void armBurst();

    /// Taps something else, with the finger that was aiming.
    void tap(Vec2 point);
    void letGo();

    bool isHolding() const { return heldSince.has_value(); }

private:
    void touchField();
    void lift(Vec2 point);

    Driver& driver;
    const BaseGun& gun;
    std::optional<float> heldSince;
    Vec2 finger;
};

}  // namespace peach
