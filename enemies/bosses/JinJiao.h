#pragma once

#include "enemies/bosses/BaseBossMonster.h"

namespace peach {

/// Golden Horn. He steps out of a fog, and uses three skills in a row before he walks again: followers, fog, and a
/// shot at the fence.
class JinJiao final : public BaseBossMonster {
private:
    void emergeFromPortal() override { body->play("join"); }
    void onFrameEvent(std::string_view event) override;

    void appearBehindFog();
    void standAndUse(int skill);
};

}  // namespace peach
