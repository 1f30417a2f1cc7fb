#pragma once

#include <functional>

#include "platform/core/Geometry.h"

namespace peach {

/// A finger, or the mouse with its button down, in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;  ///< where the event before this one was
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node's interest in touches. They are offered from front to back; whoever claims one gets the rest of it.
struct TouchListener {
    std::function<bool(const Touch&)> began = [](const Touch&) { return true; };  ///< true claims the touch
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    /// The mouse wheel turned by `notches` (up and right are positive) over `location`. True takes the turn and hides
    /// it from those behind. A listener without this handler lets the wheel pass.
    std::function<bool(Vec2 location, Vec2 notches)> scrolled = {};
    bool swallows = true;  ///< a touch that it claims is hidden from those behind
    bool enabled = true;
};

enum class KeyCode { Back = 6 };

}  // namespace peach
