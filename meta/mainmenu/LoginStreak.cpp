/*
 * Keeps the count of consecutive login days in the caller's record and looks up the reward for a
 * given day of the streak. Nothing here saves the record or pays a reward out.
 */
#include "meta/mainmenu/LoginStreak.h"

#include <algorithm>
#include <array>

#include "foundation/data/Amounts.h"

namespace peach::streak {
namespace {

constexpr int kLastDayOfCommonYear = 364;

struct Day {
    Reward normal;
    Reward vip;
};

constexpr std::array<Day, kLongest> kDays{{
    {{588, 0}, {688, 10}},
    {{688, 0}, {888, 10}},
    {{888, 0}, {1088, 10}},
    {{1088, 0}, {1388, 10}},
    {{1388, 0}, {1688, 10}},
    {{1688, 0}, {1988, 10}},
    {{888, 5}, {1088, 20}},
}};

bool followsLastLogin(const S_UserInfo& user, const std::tm& today) {
    if (today.tm_year == user.lastLoginYear) return today.tm_yday - 1 == user.lastLoginDay;
    return today.tm_yday == 0 && user.lastLoginDay >= kLastDayOfCommonYear;
}

}  // namespace

void countLogin(S_UserInfo& user, const std::tm& today) {
    // With the clock set back to an earlier year the count stays as it is, but the date is still
    // overwritten below.
    if (today.tm_year >= user.lastLoginYear) {
        user.loginDays = followsLastLogin(user, today) ? saturatingAdd(user.loginDays, 1) : 1;
    }
    // After a seventh day, 7 + 1 = 8 is cut back to 7, so the last reward repeats.
    user.loginDays = std::min(user.loginDays, kLongest);
    user.lastLoginYear = today.tm_year;
    user.lastLoginDay = today.tm_yday;
}

Reward rewardOf(int day, bool forVip) {
    if (day < 1 || day > kLongest) return {};
    return forVip ? kDays[day - 1].vip : kDays[day - 1].normal;
}

}  // namespace peach::streak
