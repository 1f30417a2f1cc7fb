#pragma once

#include "platform/scene/Actions.h"

namespace peach {

/// One rock of a speech bubble: to the left, to the right and back.
inline Action rockBubble() {
    constexpr float kDegrees = 15;
    constexpr float kSeconds = 0.2f;
    return sequence(rotateBy(-kDegrees, kSeconds), rotateBy(2 * kDegrees, kSeconds), rotateBy(-kDegrees, kSeconds));
}

}  // namespace peach
