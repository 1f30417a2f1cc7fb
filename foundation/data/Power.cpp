/*
 * Turns elapsed seconds into power, one point for every 300, with `power` and `powerTime` as the
 * shared state. `regenerate` moves both together, so the seconds of an unfinished point carry
 * over. `countdown` only reads them, which is why `regenerate` has to run first.
 */
#include "foundation/data/Power.h"

#include <algorithm>

#include "foundation/data/Amounts.h"
#include "foundation/data/UserInfo.h"

namespace peach::power {
namespace {

constexpr int kSecondsPerMinute = 60;

std::int64_t secondsGrown(const S_UserInfo& user, std::int64_t now) {
    return std::max<std::int64_t>(saturatingSubtract(now, user.powerTime), 0);
}

int missingPoints(const S_UserInfo& user) {
    return kFull - std::clamp(user.power, 0, kFull);
}

}  // namespace

bool isFull(const S_UserInfo& user) {
    return user.power >= kFull;
}

void regenerate(S_UserInfo& user, std::int64_t now) {
    // With 28 points and 1000 seconds grown, 3 points are due but 2 are missing, so 2 are credited
    // and the power time moves on by 600.
    const auto points =
        static_cast<int>(std::min<std::int64_t>(secondsGrown(user, now) / kSecondsPerPoint, missingPoints(user)));
    user.power += points;
    user.powerTime += std::int64_t{points} * kSecondsPerPoint;
}

bool restartIfClockIsBehind(S_UserInfo& user, std::int64_t now) {
    if (now >= user.powerTime) return false;
    user.powerTime = now;
    return true;
}

bool change(S_UserInfo& user, int amount, std::int64_t now) {
    if (amount == 0 || (amount < 0 && user.power < -amount)) return false;
    addTo(user.power, amount);
    user.powerTime = now;
    return true;
}

Countdown countdown(const S_UserInfo& user, std::int64_t now) {
    if (isFull(user)) return {};
    const int next = kSecondsPerPoint - static_cast<int>(secondsGrown(user, now) % kSecondsPerPoint);
    // With 28 points and 100 seconds grown, `next` is 200 and `all` is 200 + 300, which gives 3:20
    // and 8:20.
    const int all = next + (missingPoints(user) - 1) * kSecondsPerPoint;
    return {next / kSecondsPerMinute, next % kSecondsPerMinute, all / kSecondsPerMinute, all % kSecondsPerMinute};
}

}  // namespace peach::power
