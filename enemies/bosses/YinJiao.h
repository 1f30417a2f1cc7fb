#pragma once

#include "enemies/bosses/BaseBossMonster.h"

namespace peach {

/// Silver Horn. By turns he asks the player a question, and summons followers while he ropes the launcher. After one
/// wrong answer he asks no more.
class YinJiao final : public BaseBossMonster {
public:
    /// He stands and waits until the quiz calls this.
    void answer(bool right);

private:
    void skillTimer() override;
    void onFrameEvent(std::string_view event) override;

    bool answeredRight = true;
};

}  // namespace peach
