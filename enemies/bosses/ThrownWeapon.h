#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// Something that a boss sends straight down at the fence. It passes over every barrier and no hit staggers or chills
/// it, but it can be shot to pieces on the way. Its drawing is in its boss's animation.
class ThrownWeapon : public BaseMonster {
public:
    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;
    using BaseMonster::hurt;
    void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) override;

protected:
    struct Flight {
        Enum_MonsterName thrower;
        std::string_view movement;
        float landingY;
        float heavyShotFactor = 1;  ///< on the damage of charged and burst shots
    };

    explicit ThrownWeapon(const Flight& flight) : flight(flight) {}

    /// Shows it in flight and sets it going.
    void appear();

private:
    /// Calls `attackTimer` when it lands.
    void move() override;

    Flight flight;
};

}  // namespace peach
