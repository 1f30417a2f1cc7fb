#pragma once

#include <ctime>

#include "foundation/data/UserInfo.h"

// The days in a row on which the player has come, and what they earn.

namespace peach::streak {

inline constexpr int kLongest = 7;

struct Reward {
    int copper = 0;
    int gold = 0;
};

/// Records a login. The day after the last one lengthens the streak, and any other day starts it afresh.
void countLogin(S_UserInfo& user, const std::tm& today);

/// Nothing for a day outside the streak.
Reward rewardOf(int day, bool forVip);

}  // namespace peach::streak
