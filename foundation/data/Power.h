#pragma once

#include <cstdint>

// Power is spent to start a battle and grows back by itself. Times are seconds since the epoch.

namespace peach {

struct S_UserInfo;

namespace power {

/// Power grows back up to here. Bought power may go beyond.
inline constexpr int kFull = 30;
inline constexpr int kSecondsPerPoint = 300;

/// What the power displays count down; all 0 when the power is full.
struct Countdown {
    int nextMinute = 0;  ///< until the next point
    int nextSecond = 0;
    int allMinute = 0;  ///< until the power is full
    int allSecond = 0;

    bool operator==(const Countdown&) const = default;
};

bool isFull(const S_UserInfo& user);

/// Credits the points that have grown by `now` and moves the power time on by as much, so that any number of screens
/// may do this to one record, at any time. A clock that was set back credits nothing and takes nothing.
void regenerate(S_UserInfo& user, std::int64_t now);

/// A clock that reads earlier than the power time, set back or put right, would hold the next point back until it
/// came round. This starts the next point from `now` instead, crediting nothing and taking nothing, and says whether it
/// did: the time must then be saved, or every later screen would wait as well. Only a screen that has just read the
/// wall clock for a record of its own may do this. The seconds that a screen counts for itself stand still in the
/// background, and a power time moved back to them would let the wall clock credit the same points again.
bool restartIfClockIsBehind(S_UserInfo& user, std::int64_t now);

/// Spends or adds power and starts the next point afresh. Refuses a change of 0 and a spend that can't be afforded.
bool change(S_UserInfo& user, int amount, std::int64_t now);

/// For a record that was regenerated at `now`.
Countdown countdown(const S_UserInfo& user, std::int64_t now);

}  // namespace power
}  // namespace peach
