/*
 * Plays the five mini-games from start to reward, and checks two ways in which a game is
 * interrupted. One parameterized test serves the five, with a Trial giving the level and the
 * results expected of it. The bot plays each game after the pause has been tested, and the outcome
 * is then read from the saved data as well as from the screen.
 */
#include <gmock/gmock.h>

#include "foundation/ui/BaseLoadingLayer.h"
#include "special/bobble/BobbleGamingDate.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialPauseLayer.h"
#include "tests/special/MiniGameTest.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

using namespace special_level;

struct Trial {
    int level;
    int fruitLevel;  ///< to which a win raises the fruit
    int score;
    std::string_view box;
    bool endHoldsHud;  ///< where the HUD keeps a clock
};

class EveryGame : public MiniGameTest, public testing::WithParamInterface<Trial> {};

INSTANTIATE_TEST_SUITE_P(OnTheMap, EveryGame,
                         testing::Values(Trial{kSokoban, 1, 3000, "silverBox", true},
                                         Trial{kWhackAMole, 2, 5000, "silverBox", true},
                                         Trial{kBowling, 3, 10'000, "goldBox1", false},
                                         Trial{kMovingTarget, 4, 20'000, "goldBox1", true},
                                         Trial{kBobble, 5, 30'000, "goldBox1", false}),
                         [](const auto& trial) { return "Level" + std::to_string(trial.param.level); });

TEST_P(EveryGame, IsPausedWonAndRewarded) {
    const Trial& trial = GetParam();
    // One level below the expected one, so that the win has something to raise.
    for (auto& [name, fruit] : player.fruits) fruit.level = trial.fruitLevel - 1;
    BobbleGamingDate::getInstance().rules.monsterNum = 3;  // so that no deal of colours can spoil the win
    start(trial.level);

    press("stop");
    const int clock = find<SpecialIconLayer>()->getClock();
    wait(2);
    EXPECT_EQ(find<SpecialIconLayer>()->getClock(), clock);
    EXPECT_THAT(picture("pauseInfo"), testing::EndsWith(Tool::formatString("info_%d.png", trial.level)));
    // The back key's question opens on top of the pause. Cancelling it must return to the paused
    // game and not set the clock going.
    back();
    wait(1);
    screenshot(Tool::formatString("pause-quit-%d", trial.level));
    answer("cancel");
    wait(1);
    EXPECT_EQ(find<SpecialIconLayer>()->getClock(), clock) << "the back key's question leaves the game paused";
    EXPECT_TRUE(find<SpecialScene>()->isPaused());
    press("continue");

    ASSERT_EQ(autoplay(*this), true);
    EXPECT_EQ(find<SpecialIconLayer>()->isPaused(), trial.endHoldsHud);
    until<RewardBoxPanel>();
    EXPECT_THAT(findAll<Armature>(), testing::Contains(testing::Property(&Armature::getMovement, trial.box)));
    const S_UserInfo after = saved();
    EXPECT_EQ(after.fruits.at(after.trialFruit).level, trial.fruitLevel);
    EXPECT_EQ(after.custom(trial.level).bestScore, trial.score);
    // The last game has no further level to open, so the saved progress stops at a limit.
    EXPECT_EQ(after.furthestCustom, std::min(trial.level + 1, GameDateManager::kFurthestSavedCustom));

    tap(screen::kCentre);
    tap(screen::kCentre);
    press("returnBtn");
    until<SelectCustom>();
}

using AnyGame = MiniGameTest;

TEST_F(AnyGame, TimeThatRunsOutDuringAnAimCanBeBoughtAndPlayedOn) {
    player.gold = 20;
    start(kWhackAMole);
    // Leaves a moment of play, so that the time runs out while the finger is held down for the
    // aim.
    wait(29.8f);
    down(screen::kCentre);
    until<DialogBox>();
    // The finger is lifted while the dialog is open. The gun must not depend on that release to
    // stop charging, or it would still be aiming after the purchase.
    up(screen::kCentre);
    answerOffer("confirm");

    EXPECT_EQ(find<BaseGun>()->getState(), Enum_GunState::Idle) << "it charges with no finger down";
    shootAt(screen::kCentre);
    press("stop");
    EXPECT_TRUE(has<SpecialPauseLayer>());
}

TEST_F(AnyGame, ADataFileWithNothingToPlayLeadsBackToTheMap) {
    namespace fs = std::filesystem;
    const TemporaryFolder pack;
    // The files are removed from a copy, which leaves the shared assets whole for other tests.
    fs::copy(settings.assetDir, pack.getPath(), fs::copy_options::recursive);
    for (const auto file : {"spe_2.json", "spe_3.json", "spe_5.json"}) fs::remove(pack.getPath() / "json" / file);
    settings.assetDir = pack.getPath();

    for (const int level : {kSokoban, kBowling, kBobble}) {
        restart();
        leaveMapFor(level);
        until<BaseLoadingLayer>();
        // The loading layer gives way to the map instead of a game.
        until<SelectCustom>();
        EXPECT_THAT(takeWarnings(), testing::Contains(testing::HasSubstr("nothing to play"))) << "level " << level;
        // The missing files leave asset faults too, which are collected here for each level.
        takeAssetFaults();
    }
    // Ends the game while `pack` still exists, since its assets are read from there.
    quit();
}

}  // namespace
}  // namespace peach
