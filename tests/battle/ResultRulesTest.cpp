/*
 * Checks the arithmetic behind the result panels without starting a battle: the score tallies, the
 * power paid for stars, the record of a win and the weekly reward. goodBattle() supplies the same
 * earnings to both tallies, so their rules can be compared number by number.
 */
#include <gtest/gtest.h>

#include "battle/state/Results.h"
#include "foundation/data/UserInfo.h"
#include "meta/leaderboards/Rankings.h"

namespace peach {
namespace {

S_GameInfo goodBattle() {
    S_GameInfo result;
    result.baseScore = 1000;
    result.multiple = result.fenceRate = 1.5f;
    result.fruitScore = 400;
    result.propScore = 500;
    result.comboScore = 450;
    return result;
}

TEST(ResultRules, ALevelsScoreReachesItsMaximumOnlyForAVipWithAWholeFence) {
    S_GameInfo result = goodBattle();
    // 1000 * 1.5 * 1.5 = 2250, plus 400 + 500 + 450, is 3600. The maximum takes a fence rate of 2
    // and five percent for a VIP: 4350 * 1.05, cut to 4567.
    EXPECT_EQ(tallyLevel(result, 0).score, 3600);
    EXPECT_EQ(tallyLevel(result, 0).maxScore, 4567);
    result.isVip = true;
    EXPECT_EQ(tallyLevel(result, 3).score, 3893);
    result.fenceRate = 2;
    EXPECT_EQ(tallyLevel(result, 3).score, 4704);
    EXPECT_EQ(tallyLevel(result, 3).maxScore, 4704);
    EXPECT_EQ(withScoreBonuses(3000, false, 5), 3149) << "single precision";
}

TEST(ResultRules, TheWaveLevelMultipliesOnlyTheCombos) {
    EXPECT_EQ(tallyTimedGame(goodBattle(), 0, 3).score, 1900 + 3 * 450);
    EXPECT_EQ(tallyTimedGame(goodBattle(), 0, 3).maxScore, 27562);
}

TEST(ResultRules, OnlyNewStarsPayAndARecordNeverFalls) {
    // The first star pays 1 and the other two pay 2 each, so going from one star to three gives 4.
    EXPECT_EQ(powerForStars(0, 3), 5);
    EXPECT_EQ(powerForStars(1, 3), 4);
    EXPECT_EQ(powerForStars(3, 1), 0);

    S_UserInfo player;
    player.currentCustom = player.furthestCustom = kLevelCount;
    EXPECT_TRUE(recordWin(player, 900, 3));
    recordWin(player, 100, 1);
    // A win on the last level must not open one beyond it.
    EXPECT_EQ(player.furthestCustom, kLevelCount);
    EXPECT_EQ(player.custom(kLevelCount).bestScore, 900);
    EXPECT_EQ(player.custom(kLevelCount).stars, 3);
}

TEST(ResultRules, TheWeeklyRewardChangesAtTheEdgesOfItsBands) {
    const std::pair<int, int> cases[] = {{-4, 0},   {0, 0},     {1, 8888},  {3, 3000},   {4, 1000},  {10, 1000},
                                         {11, 588}, {500, 388}, {501, 288}, {1000, 288}, {1001, 188}};
    for (const auto& [rank, copper] : cases) EXPECT_EQ(weeklyRewardOf(rank).copper, copper) << rank;
}

}  // namespace
}  // namespace peach
