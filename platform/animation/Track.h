#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Time.h"

namespace peach {

/// How a bone differs from its rest pose.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
    float visible = 1;
};

enum class Easing { Smooth, Linear, In, Out, Back, Step };

struct Keyframe {
    Ticks time = 0;
    float value = 0;
    Easing easing = Easing::Smooth;  ///< shapes the way to this key
};

/// How one channel of one bone changes during a movement.
struct Track {
    using Channel = float BonePose::*;

    std::size_t bone = 0;
    Channel channel = nullptr;
    std::vector<Keyframe> keys;  ///< in order of time, and at least one

    /// The first key's value holds before it, and the last one's after it.
    float valueAt(Ticks time) const;
};

}  // namespace peach
