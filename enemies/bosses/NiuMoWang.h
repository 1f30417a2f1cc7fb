#pragma once

#include "enemies/bosses/BaseBossMonster.h"

namespace peach {

/// The Bull King. He stuns the launcher and summons followers, and then throws his pitchfork. If it reaches the fence
/// he charges after it; if it is shot down he reels for a while.
class NiuMoWang final : public BaseBossMonster {
public:
    void setState(Enum_MonsterState next) override;

    /// What became of the pitchfork that he threw.
    void hitFance(bool reached);
    void notePitchfork(BaseMonster* landed) { pitchfork = landed; }

private:
    void onFrameEvent(std::string_view event) override;
    void setBoundingBox() override { fitBoundingBox({30, 20}); }

    void vertigoTimer();
    void chargeTimer();
    void ramFence();

    Weak<BaseMonster> pitchfork;  ///< a bursting ice wall may destroy it before he gets there
};

}  // namespace peach
