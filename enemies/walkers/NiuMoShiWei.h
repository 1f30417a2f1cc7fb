#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The bull guard. In the lower half of the field it charges at double speed, and no hit stops it.
/// One that a boss summons has half the hp, and lowers its horns from the start.
class NiuMoShiWei final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;
    void setBuff(Enum_MonsterBuff buff) override;
    float getMonsterMoveSpeed() const override;

private:
    enum class Phase { Walking, Charging };

    void move() override;
    void onFrameEvent(std::string_view event) override;
    void speedCutTimer() override;
    void setBoundingBox() override { fitBoundingBox({32, 20}); }

    bool isInChargeBand() const;
    void flinch();

    Phase phase = Phase::Walking;
    bool isSummoned = false;
};

}  // namespace peach
