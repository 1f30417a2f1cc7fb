#pragma once

#include <cstdint>

namespace peach {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

/// Game time in whole numbers, so that it never drifts. A frame and a hundredth of a second both divide evenly.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 6000;
inline constexpr Ticks kTicksPerFrame = kTicksPerSecond / kFramesPerSecond;

/// The nearest number of ticks. A time that is negative, or no number, is none at all.
constexpr Ticks toTicks(float seconds) {
    constexpr double kLongest = 1e9;
    if (!(seconds > 0)) return 0;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is positive, and std::lround is not constexpr
    return static_cast<Ticks>((seconds < kLongest ? seconds : kLongest) * kTicksPerSecond + 0.5);
}

}  // namespace peach
