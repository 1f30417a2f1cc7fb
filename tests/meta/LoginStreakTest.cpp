/*
 * Checks how one login changes the streak, by running a table of last and current days through the
 * counting function.
 */
#include <limits>

#include <gtest/gtest.h>

#include "meta/mainmenu/LoginStreak.h"

namespace peach {
namespace {

TEST(LoginStreakTest, GrowsOnlyOnTheNextDay) {
    struct Case {
        int lastDay, streakBefore, year, day, streakAfter;
    };
    constexpr int kMost = std::numeric_limits<int>::max();  // as a damaged save may hold
    // tm_year counts from 1900 and tm_yday from 0, so 365 in the leap year 124 is its last day and
    // 0 of 125 follows it. The streak stops at 7, and a date before the last login leaves it
    // alone.
    for (const Case& login :
         {Case{10, 3, 124, 11, 4}, Case{10, 3, 124, 12, 1}, Case{10, 7, 124, 11, 7}, Case{365, 3, 125, 0, 4},
          Case{300, 3, 125, 0, 1}, Case{10, 3, 123, 50, 3}, Case{10, kMost, 124, 11, 7}, Case{kMost, 3, 124, 11, 1}}) {
        S_UserInfo user;
        user.lastLoginYear = 124;
        user.lastLoginDay = login.lastDay;
        user.loginDays = login.streakBefore;
        std::tm today{};
        today.tm_year = login.year;
        today.tm_yday = login.day;
        streak::countLogin(user, today);
        EXPECT_EQ(user.loginDays, login.streakAfter) << login.year << ' ' << login.day;
    }
}

}  // namespace
}  // namespace peach
