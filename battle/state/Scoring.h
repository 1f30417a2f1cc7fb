#pragma once

#include "battle/state/GameInfo.h"

namespace peach {

struct S_UserInfo;

/// What skill and spending add to the score, each time and at most.
namespace score {

inline constexpr int kPerCombo = 15;
inline constexpr int kPerProp = 50;

struct Caps {
    int fruit;
    int prop;
    int combo;
};

inline constexpr Caps kCampaignCaps{400, 500, 450};
inline constexpr Caps kTimedCaps{3000, 2500, 2250};

}  // namespace score

/// Closes the record of a battle that `player` has fought: the level's worth, the caps and the VIP flag.
void settleScores(S_GameInfo& result, const S_UserInfo& player);

}  // namespace peach
