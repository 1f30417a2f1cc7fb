#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The Wind Driller, a scout. He comes down until he is hit or has seen enough, and flees on his last hit point.
/// If he gets away over the top, reinforcements come.
class ZuanFeng final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;
    void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) override;
    void hurt(Enum_PropsName prop) override;

private:
    enum class Phase { Scouting, Fleeing };

    void move() override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    BaseAttackBarrier* checkAttackBarrier() const override;
    void setBoundingBox() override { fitBoundingBox({32, 20}, phase == Phase::Fleeing ? 10 : 0); }

    void turnTail();
    void flee();
    void getAway();

    Phase phase = Phase::Scouting;
};

}  // namespace peach
