#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The fire chariot. No hit staggers it; it shells the section of fence below it, wrecks itself on any other, and its
/// driver climbs out of the wreck.
class HuoYanZhanChe final : public BaseMonster {
public:
    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;
    void bossDead() override;

private:
    void move() override;
    void attackTimer() override;
    void onFrameEvent(std::string_view event) override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({42, 20}); }

    void fireballTimer();

    int fireballClock = 0;  ///< ticks since it last looked for a target; it stands still while the chariot is frozen
    bool leavesNoChild = false;
};

}  // namespace peach
