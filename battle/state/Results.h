#pragma once

#include "battle/state/GameInfo.h"

// How a finished battle becomes a score, stars and progress. The server checks scores, so their rounding is exact.

namespace peach {

struct S_UserInfo;

/// What a VIP scores on top, in percent.
inline constexpr int kVipScorePercent = 5;

struct Tally {
    int score = 0;
    int maxScore = 0;  ///< the most that this battle could have scored
};

/// Adds a VIP's share, and then one percent for each of the player's score bonuses.
int withScoreBonuses(int score, bool isVip, float bonusCount);

Tally tallyLevel(const S_GameInfo& result, float bonusCount);
Tally tallyTimedGame(const S_GameInfo& result, float bonusCount, int waveLevel);

/// One for each completed task.
int countStars(const S_GameInfo& result);

/// The power that a level pays when its stars go from `oldStars` to `stars`.
int powerForStars(int oldStars, int stars);

/// Raises the current level's best score and stars, and opens the next level if it was the furthest. True if it was.
bool recordWin(S_UserInfo& player, int score, int stars);

}  // namespace peach
