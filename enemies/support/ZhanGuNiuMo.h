#pragma once

#include "enemies/walkers/WanderingMonster.h"

namespace peach {

/// The drum bull. While any drum beats, the monsters on the field take only half the damage. Death or a freeze
/// silences his for good.
class ZhanGuNiuMo final : public WanderingMonster {
public:
    void setBuff(Enum_MonsterBuff buff) override;

private:
    void onArrival() override { releaseSkill(true); }
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({60, 40}); }
    LegClock legClock() override { return {walkClock, walkTime}; }

    /// Starts or stops the drum.
    void releaseSkill(bool start);

    bool isDrumming = false;
    float walkClock = 0;  ///< seconds walked towards the current target point
    float walkTime = 0;   ///< seconds needed to reach it
};

}  // namespace peach
