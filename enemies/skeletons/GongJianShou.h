#pragma once

#include "enemies/skeletons/RisingSkeleton.h"

namespace peach {

/// The bone archer. He shoots at the section of fence below him, and keeps to the lower band for as long as it stands.
class GongJianShou final : public RisingSkeleton {
public:
    GongJianShou() : RisingSkeleton(Enum_MonsterName::GongJianShouGuDui) {}

    void setState(Enum_MonsterState next) override;

private:
    void move() override;
    void onFrameEvent(std::string_view event) override;

    /// Shoots if there is a section to shoot at, and otherwise walks on down.
    void attackTimer() override;
    void aimAfter(float seconds) { scheduleOnce(&GongJianShou::attackTimer, seconds); }

    bool sectionStands = false;  ///< when he last looked
};

}  // namespace peach
