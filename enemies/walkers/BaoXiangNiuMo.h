#pragma once

#include "enemies/walkers/WanderingMonster.h"

namespace peach {

/// The treasure bull. It carries a chest about the field, and makes off with it unless it is killed in time.
class BaoXiangNiuMo final : public WanderingMonster {
private:
    void onArrival() override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void onFrameEvent(std::string_view event) override;
    void setBoundingBox() override { fitBoundingBox({60, 40}); }
    LegClock legClock() override { return {legTime, legDuration}; }

    void dissappearTimer();

    float legTime = 0;      ///< seconds walked on the current leg
    float legDuration = 0;  ///< seconds the current leg lasts
};

}  // namespace peach
