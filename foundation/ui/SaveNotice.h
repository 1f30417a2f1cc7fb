#pragma once

#include <string>
#include <system_error>

#include "platform/nodes/Sprite.h"

namespace peach {

/// Tells the player that the progress cannot be saved, and why, on a banner at the top of the screen. It takes no
/// touches, so play goes on beneath it, and it goes by itself.
class SaveNotice final : public Sprite {
public:
    static constexpr float kShownSeconds = 4;

    explicit SaveNotice(std::error_code reason);

    /// Puts a notice above whatever screen is shown, where a change of screen leaves it, in place of an earlier one.
    static void show(std::error_code reason);

    /// What stands in the way, in the player's words: no code and no path.
    static std::string reasonOf(std::error_code reason);
};

}  // namespace peach
