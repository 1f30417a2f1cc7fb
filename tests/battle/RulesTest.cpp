/*
 * Checks the battle's rules as plain functions and small objects, with no scene behind them: task
 * progress, the combo meter, score caps, drops and drop zones. Most cases are tables of input and
 * expected outcome. Where a rule draws random numbers, the test seeds the generator, reads the
 * draws ahead and seeds it again.
 */
#include <map>

#include <gmock/gmock.h>

#include "battle/props/DropRules.h"
#include "battle/props/PropRules.h"
#include "battle/scene/ComboMeter.h"
#include "battle/state/Scoring.h"
#include "battle/state/Tasks.h"
#include "foundation/data/UserInfo.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum Enum_PropsName;

TEST(Tasks, FollowTheirOwnRules) {
    using enum Enum_CustomTask;
    using enum TaskState;
    // The reports are fed to one task in their order; progress and state are compared after the
    // last of them.
    struct Case {
        S_TaskDate goal;
        std::vector<std::pair<int, int>> reports;
        int progress;
        TaskState state;
    };
    // A kill of another kind does not count, so {4, 1} and {1, 1} leave progress at 1. A combo
    // keeps its best value: 4, 7 and 3 give 7. Two misses followed by {1, 0} complete a ComboMiss
    // of 3, while a third miss fails it.
    const std::vector<Case> cases{
        {{KillMonster, 4, 2}, {{4, 1}, {1, 1}}, 1, Ongoing},
        {{UseProp, 4, 2}, {{4, 1}, {4, 1}, {4, 1}}, 3, Completed},
        {{Combo, 0, 10}, {{1, 4}, {1, 7}, {1, 3}}, 7, Ongoing},
        {{Combo, 0, 10}, {{1, 10}, {1, 1}}, 10, Completed},
        {{UnuseFruit, 2, 0}, {{2, 1}, {1, 0}}, 0, Failed},
        {{UnuseFruit, 1, 0}, {{2, 1}, {1, 0}}, 0, Completed},
        {{ComboMiss, 0, 3}, {{1, 1}, {1, 1}, {1, 0}}, 2, Completed},
        {{ComboMiss, 0, 3}, {{1, 1}, {1, 1}, {1, 1}, {1, 0}}, 3, Failed},
        {{FenceFullHp}, {{0, 1}}, 0, Failed},
        {{TangSengFullHp}, {{0, 0}}, 0, Ongoing},
        {{KillAllMonster}, {{1, 1}}, 0, Completed},
    };
    for (const Case& each : cases) {
        S_TaskInfo task{each.goal.taskId};
        for (const auto& [a, b] : each.reports) advanceTask(task, each.goal, a, b);
        // The elements lie side by side in the vector, so the distance from its start is the index
        // of the failing case.
        EXPECT_THAT(task, FieldsAre(each.goal.taskId, each.progress, each.state)) << "case " << &each - cases.data();
    }
}

TEST(ComboMeter, LapsesAtTheFiftyFirstTickAndStartsAfreshAfterAMiss) {
    ComboMeter meter;
    EXPECT_TRUE(meter.hit());
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(meter.tick());
    EXPECT_TRUE(meter.hit());
    EXPECT_EQ(meter.getCount(), 2);

    while (meter.tick()) continue;
    // hit() returns false when the combo had run out of time, but true after a miss, although the
    // count starts again at 1 in both cases.
    EXPECT_FALSE(meter.hit());
    EXPECT_EQ(meter.getCount(), 1);

    meter.miss();
    EXPECT_TRUE(meter.hit());
    EXPECT_EQ(meter.getCount(), 1);
}

TEST(Scoring, CapsDependOnTheModeAndOnlyTheCampaignTakesTheLevelsWorth) {
    S_GameInfo earned;
    // 2400 lies above each campaign cap and above the timed cap of 2250 for combos, so every cap
    // that applies shows.
    earned.fruitScore = earned.propScore = earned.comboScore = earned.baseScore = 2400;
    S_CustomDate level;
    level.totalScore = 900;
    S_UserInfo player;
    player.currentCustom = 5;
    // The level's worth is read from the entry of the current level, so this index has to match
    // currentCustom.
    player.customs[5].customDate = level;
    const auto settled = [&](GameMode mode) {
        player.gameMode = mode;
        // Each mode settles its own copy, because settleScores() changes the result in place.
        S_GameInfo result = earned;
        settleScores(result, player);
        return std::tuple{result.fruitScore, result.propScore, result.comboScore, result.baseScore, result.multiple};
    };
    EXPECT_THAT(settled(GameMode::Campaign), FieldsAre(400, 500, 450, 900, 1.5f));
    EXPECT_THAT(settled(GameMode::Timed), FieldsAre(2400, 2400, 2250, 2400, 0.f));
}

TEST(Drops, CombosAddCoinsAndTheBonusImprovesOnlyTheFirst) {
    const std::vector<DropChance> table{{Repair, 10}, {Gold, 50}};
    // Four combos add no line and nine add one. Thirty add two, placed before the gold: with a
    // bonus of 3 the first stands at 800 and the second at 500.
    EXPECT_THAT(improveDrops(table, 4, 3), ElementsAre(FieldsAre(Repair, 10), FieldsAre(Gold, 50)));
    EXPECT_EQ(improveDrops(table, 9, 0).size(), 3u);
    EXPECT_THAT(improveDrops(table, 30, 3), ElementsAre(FieldsAre(Repair, 10), FieldsAre(Copper, 800),
                                                        FieldsAre(Copper, 500), FieldsAre(Gold, 50)));
}

TEST(Drops, ALineFallsOnARollUpToItsChance) {
    seedRandom(7);
    // If the two rolls are 40 and 70, the lines get the chances 40 and 69: the first falls because
    // its roll equals its chance, the second misses by one.
    const auto first = static_cast<float>(randomBelow(DropChance::kCertain));
    const auto second = static_cast<float>(randomBelow(DropChance::kCertain));
    seedRandom(7);
    EXPECT_THAT(rollDrops(std::vector<DropChance>{{Copper, first}, {Gold, second - 1}}), ElementsAre(Copper));
}

TEST(Drops, AChestsRollChoosesItsBand) {
    std::map<Enum_PropsName, int> rolls;
    // Goes through every possible roll once, so the counts below are exact shares and add up to
    // 100.
    for (int roll = 0; roll < kChestRolls; ++roll) {
        const ChestReward reward = drawChestReward(roll);
        ++rolls[reward.goods];
        if (reward.goods != Copper) continue;
        EXPECT_EQ(reward.amount >= 600, roll >= 50);
    }
    EXPECT_EQ(
        rolls,
        (std::map<Enum_PropsName, int>{
            {SkyFire, 4}, {IceBarrier, 7}, {IceSnow, 5}, {Repair, 4}, {MonkeyAngry, 4}, {Copper, 69}, {Gold, 7}}));
    // One coin for each full hundred: 350 gives 3.
    EXPECT_EQ((ChestReward{Copper, 350}).getSpillCount(), 3);
}

TEST(DropZones, EndWhereTheyShould) {
    // Each row sets a point inside a zone against one outside it, often a single unit apart.
    // Height 224 is already too low for SkyFire but still good for Mammon.
    const std::vector<std::tuple<Enum_PropsName, Vec2, Vec2>> insideAndOutside{
        {SkyFire, {0, 225}, {0, 224}},  {IceSnow, {0, 703}, {0, 704}},  {IceBarrier, {0, 235}, {0, 234}},
        {Repair, {480, 193}, {0, 224}}, {Repair, {1, 257}, {481, 224}}, {MonkeyAngry, {277, 189}, {278, 160}},
        {Mammon, {0, 224}, {0, 705}},
    };
    for (const auto& [prop, inside, outside] : insideAndOutside) {
        EXPECT_TRUE(isInDropZone(prop, inside)) << toInt(prop);
        EXPECT_FALSE(isInDropZone(prop, outside)) << toInt(prop);
    }
}

}  // namespace
}  // namespace peach
