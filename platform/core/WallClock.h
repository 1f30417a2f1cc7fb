#pragma once

#include <chrono>
#include <optional>

#include "platform/core/Singleton.h"

namespace peach {

/// The time of day as the game sees it: the system's, until somebody sets it.
class WallClock final : public Singleton<WallClock> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const { return fixedTime.value_or(std::chrono::system_clock::now()); }

    /// From here on the clock moves only through `set` and `advance`.
    void set(TimePoint time) { fixedTime = time; }
    void advance(TimePoint::duration span) { set(now() + span); }

private:
    std::optional<TimePoint> fixedTime;
};

}  // namespace peach
