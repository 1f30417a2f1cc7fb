#pragma once

#include <string_view>

#include "foundation/ui/Callback.h"
#include "platform/animation/Armature.h"

namespace peach {

/// The three, two, one before a battle or a mini-game. It ticks at each number and removes itself at its end.
class Countdown final : public Armature {
public:
    static constexpr std::string_view kFile = "animation/countdownAnimation/countdownAnimation";

    explicit Countdown(Callback onEnd);

    void startAfter(float seconds);

private:
    void hear(std::string_view event);

    Callback endCallback;
};

}  // namespace peach
