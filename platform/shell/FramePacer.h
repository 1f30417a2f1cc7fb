#pragma once

#include <chrono>

namespace peach {

/// Keeps the game at sixty frames a second of real time, however often the display refreshes. A slow machine skips
/// drawing to keep up; the time lost in a stall is dropped.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    static constexpr auto kStall = 5 * kFrame;

    explicit FramePacer(Clock::time_point start) : next(start) {}

    Clock::time_point getNextFrameTime() const { return next; }

    /// How many frames to step now.
    int takeDueFrames(Clock::time_point now) {
        if (now < next) return 0;
        if (now - next >= kStall) next = now;
        const auto due = 1 + (now - next) / kFrame;
        next += due * kFrame;
        return static_cast<int>(due);
    }

private:
    Clock::time_point next;
};

}  // namespace peach
