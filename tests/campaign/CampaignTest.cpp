// The whole campaign, played by the bot. It is hours of game time, so only the release build has these tests.

#include "battle/popups/EndLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/state/Results.h"
#include "foundation/app/StartScene.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/common/StarPicture.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/mainmenu/MainScene.h"
#include "meta/offers/GoldGiftLayer.h"
#include "tests/support/BattleTest.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

using enum Enum_FruitName;

// Up to this level the player takes the fruit already chosen and gets no second try. From level 6
// on fruit is picked and bought.
constexpr int kLastLevelWithPeachAlone = 5;
// Shots bought up to before a battle. Fruit left over from earlier levels counts towards it.
constexpr int kShotsToCarry = 150;

/// A player who plays one level a sitting, by touches alone.
class Campaign : public BattleTest {
protected:
    /// Starts the game after a rest that brings the power back, and opens the furthest level's panel.
    void sitDown(int level) {
        restart(3600);
        launch();
        until<StartScene>();
        // Gives the start screen time before the tap that leads on to the menu.
        wait(2);
        tap(screen::kCentre);
        until<MainScene>();
        press("customButton");
        until<SelectCustom>();
        press(Tool::formatString("custom_%03d", level));
    }

    // Goes the whole way from the start of the game to the result, and returns whether the battle
    // was won. With upgrades, the fruit is raised to its full level before shots are bought.
    bool playBattle(int level, bool upgrades) {
        sitDown(level);
        press("enter");
        until<SelectFruitScene>();
        if (level > kLastLevelWithPeachAlone) carryBestFruit(upgrades);
        press("startGame");
        wait(0.6f);
        if (findShownWidget("confirm")) press("confirm");  // that a task wants another fruit
        return finishLevel();
    }

    // A trial starts straight from the level's panel, with no choice of fruit in between, so
    // nothing is bought for it.
    bool playTrial(int level) {
        sitDown(level);
        press("enter_1");
        return finishLevel();
    }

    // Counts only children that are visible and carry the picture of a lit star. Unlit stars have
    // another picture and drop out.
    static long starsOnTheMap(int level) {
        return std::ranges::count_if(find(Tool::formatString("custom_%03d", level))->getChildren(), [](Node* star) {
            return star->isVisible() && pictureOf(*star) == starPicture(true);
        });
    }

private:
    void carryBestFruit(bool upgrades) {
        Enum_FruitName best = Peach;
        // Keeps the last unlocked fruit in the order of kFruits, so that order decides what is
        // best. With nothing else unlocked it stays Peach.
        for (const Enum_FruitName fruit : kFruits) best = saved().fruits.at(fruit).unlocked ? fruit : best;

        const std::string icon = Tool::formatString("fruitIcon_%d", toInt(best));
        press(icon);
        press(icon);
        if (upgrades) press("fullLevel");
        // Reads the saved count anew each time, as every purchase changes it.
        while (saved().fruits.at(best).count < kShotsToCarry) {
            press("buy_2");
            // An offer of gold can come up in place of the purchase. Taking it clears the way for
            // the next press to buy.
            if (has<GoldGiftLayer>()) press("buyBtn");
        }
    }

    /// Plays, and taps through whatever rewards stand before the result's buttons.
    bool finishLevel() {
        // A battle that the bot could not finish in its time has no value and counts as a defeat.
        const bool won = autoplay(*this).value_or(false);
        // Looks before each tap and stops as soon as the restart button shows, so that a tap meant
        // for a reward does not land on the result panel.
        for (int taps = 0; taps < 30 && !findShownWidget("restartBtn"); ++taps) {
            wait(1);
            tap(screen::kCentre);
        }
        return won;
    }
};

TEST_F(Campaign, ANewPlayerWinsLevel1To51InOrder) {
    for (int level = 1; level <= GameDateManager::kFurthestSavedCustom; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Holds only if the win before it was saved and opened this level, which ties each round
        // to the last.
        ASSERT_EQ(saved().furthestCustom, level);
        // The player raises a fruit only after a defeat.
        const bool won = isSpecialLevel(level) ? playTrial(level)
                                               : playBattle(level, false) ||
                                                     (level > kLastLevelWithPeachAlone && playBattle(level, true));
        // The second battle, with upgrades, is fought only if the first was lost and the level is
        // above 5. A level lost for good ends the test, since the next one would not be open.
        ASSERT_TRUE(won);
        EXPECT_GE(saved().custom(level).stars, 1);
    }
}

TEST_F(Campaign, ANewPlayersWinsShowOnTheMapAndAreThereAfterARestart) {
    // What each battle awarded, kept to compare with the map now and again after the restart.
    std::vector<int> earned;
    for (const int level : {1, 2}) {
        ASSERT_TRUE(playBattle(level, false));
        earned.push_back(countStars(battle().gameInfo));
        press("returnBtn");
        // The map may already be there while a shield layer still covers it, so both are checked
        // before stars are counted.
        until([] { return has<SelectCustom>() && !has<ShieldLayer>(); });
        EXPECT_EQ(starsOnTheMap(level), earned.back());
    }

    // Restarts the game, so the stars counted below come from the save and not from memory.
    sitDown(3);
    EXPECT_TRUE(isShown("specialCustom"));
    EXPECT_EQ(starsOnTheMap(1), earned[0]);
    EXPECT_EQ(starsOnTheMap(2), earned[1]);
    EXPECT_EQ(starsOnTheMap(3), 0);
}

TEST_F(Campaign, AVeteranWinsLevel52To75) {
    // The copy must be stored again for carryBestFruit to see the new fruit, as it reads the saved
    // player.
    S_UserInfo veteran = saved();
    veteran.fruits[Pineapple].unlocked = true;
    data().setUserInfo(veteran);

    for (int level = GameDateManager::kFurthestSavedCustom + 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        store().set("300", level);  // the game itself never saves a furthest level this high
        // There is no second try with upgrades here, so one battle has to be enough.
        EXPECT_TRUE(playBattle(level, false));
        EXPECT_GE(saved().custom(level).stars, 1);
    }
}

TEST_F(Campaign, NoBattleIsWonByDoingNothing) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (isSpecialLevel(level)) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        // Starts the level directly, without the menus. Nobody shoots, so the end panel must come
        // up within 600 seconds and show no win.
        startLevel(level);
        until<EndLayer>(600);
        EXPECT_FALSE(battle().gameInfo.isWin);
    }
}

}  // namespace
}  // namespace peach
