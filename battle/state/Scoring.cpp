/*
 * Completes a result in place for the tallies. The campaign takes its base score from the level, a
 * timed game keeps the one it has, and the extras of both are cut to their caps.
 */
#include "battle/state/Scoring.h"

#include <algorithm>

#include "foundation/data/UserInfo.h"

namespace peach {

void settleScores(S_GameInfo& result, const S_UserInfo& player) {
    const bool isTimed = player.gameMode == GameMode::Timed;
    if (!isTimed) {
        result.baseScore = player.custom(player.currentCustom).customDate->totalScore;
        // Level 5 gives 1.5.
        result.multiple = 0.1f * static_cast<float>(player.currentCustom) + 1;
    }

    const score::Caps& caps = isTimed ? score::kTimedCaps : score::kCampaignCaps;
    result.fruitScore = std::min(result.fruitScore, caps.fruit);
    result.propScore = std::min(result.propScore, caps.prop);
    result.comboScore = std::min(result.comboScore, caps.combo);
    result.isVip = player.vip;
}

}  // namespace peach
