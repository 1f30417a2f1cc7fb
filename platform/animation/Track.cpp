/*
 * Samples a track by blending the two keys around a time along the later key's curve.
 */
#include "platform/animation/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace peach {
namespace {

/// Makes the "back" easing overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float ease(Easing easing, float share) {
    const float rest = 1 - share;
    switch (easing) {
        case Easing::Smooth: return (1 - std::cos(std::numbers::pi_v<float> * share)) / 2;
        case Easing::Linear: return share;
        case Easing::In: return share * share;
        case Easing::Out: return 1 - rest * rest;
        // Starts at 0 and ends at 1 but passes 1 on the way: a share of 0.5 gives about 1.088.
        case Easing::Back: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
        // Holds the earlier key's value until this key's time.
        case Easing::Step: break;
    }
    return 0;
}

}  // namespace

float Track::valueAt(Ticks time) const {
    // Strictly later than `time`, so the divisor below is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;

    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    const float share = static_cast<float>(time - last.time) / static_cast<float>(next->time - last.time);
    return last.value + (next->value - last.value) * ease(next->easing, share);
}

}  // namespace peach
