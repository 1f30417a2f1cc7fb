/*
 * Turns the record of a finished battle into score, stars, power and progress. The tallies rely on
 * `settleScores` having applied the caps and the VIP flag, and set the earned score beside the
 * highest one. `powerForStars` needs the old stars, which `recordWin` overwrites.
 */
#include "battle/state/Results.h"

#include "battle/state/Scoring.h"
#include "foundation/data/UserInfo.h"

namespace peach {
namespace {

constexpr double kVipFactor = 1.05;
constexpr std::array<int, kMaxStars> kStarPower{1, 2, 2};

float bonusFactor(float bonusCount) {
    return bonusCount / 100 + 1;
}

float plusExtras(float base, int fruit, int prop, int combo) {
    return base + static_cast<float>(fruit) + static_cast<float>(prop) + static_cast<float>(combo);
}

}  // namespace

int withScoreBonuses(int score, bool isVip, float bonusCount) {
    // Cut to a whole number here and again below. A VIP's 1010 becomes 1060, and 100 bonuses make
    // it 2120; a single cut at the end would give 2121.
    if (isVip) score = static_cast<int>(score * kVipFactor);
    return static_cast<int>(bonusFactor(bonusCount) * static_cast<float>(score));
}

Tally tallyLevel(const S_GameInfo& result, float bonusCount) {
    const score::Caps& caps = score::kCampaignCaps;
    const float worth = static_cast<float>(result.baseScore) * result.multiple;
    // The fence rate scales only the level's worth: 1000 times a multiple of 1.5 with a whole
    // fence gives 3000, and the extras are added to that.
    const float earned = plusExtras(worth * result.fenceRate, result.fruitScore, result.propScore, result.comboScore);
    // A whole fence has the rate 2, hence the worth twice. The VIP factor is always part of the
    // maximum, whoever plays.
    const float flawless = plusExtras(worth + worth, caps.fruit, caps.prop, caps.combo);
    return {withScoreBonuses(static_cast<int>(earned), result.isVip, bonusCount),
            static_cast<int>(flawless * kVipFactor * bonusFactor(bonusCount))};
}

Tally tallyTimedGame(const S_GameInfo& result, float bonusCount, int waveLevel) {
    const score::Caps& caps = score::kTimedCaps;
    const int earned = result.fruitScore + result.baseScore + result.propScore + result.comboScore * waveLevel;
    const auto flawless = static_cast<float>(result.baseScore + caps.fruit + caps.prop + caps.combo);
    return {withScoreBonuses(earned, result.isVip, bonusCount),
            static_cast<int>(flawless * static_cast<float>(kVipFactor) * bonusFactor(bonusCount) *
                             static_cast<float>(waveLevel))};
}

int countStars(const S_GameInfo& result) {
    return static_cast<int>(std::ranges::count(result.tasks, TaskState::Completed, &S_TaskInfo::state));
}

int powerForStars(int oldStars, int stars) {
    int power = 0;
    // Pays only for new stars: from 1 to 3 gives 2 + 2 = 4, and no gain gives 0. The bounds keep
    // the index inside the table.
    for (int star = std::max(oldStars, 0); star < std::min(stars, kMaxStars); ++star) power += kStarPower[star];
    return power;
}

bool recordWin(S_UserInfo& player, int score, int stars) {
    S_CustomInfo& record = player.customs[player.currentCustom];
    record.bestScore = std::max(record.bestScore, score);
    record.stars = std::max(record.stars, stars);

    if (player.currentCustom != player.furthestCustom) return false;
    // Winning the last level leaves this at `kLevelCount`, and the result is true each time.
    player.furthestCustom = std::min(player.currentCustom + 1, kLevelCount);
    return true;
}

}  // namespace peach
