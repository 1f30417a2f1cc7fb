/*
 * Plays through the level map as a player would: turning the wheel, opening level panels, paying
 * for special levels and following buttons to other screens and back. A map test stores a profile,
 * opens the map on it and drives it by touches at named buttons or in the sky. The map works on
 * its own userInfo, which some tests change directly after opening, while the saved profile shows
 * what was written back. The drag arithmetic and the entry price are tested without a map.
 */
#include <limits>

#include <gmock/gmock.h>

#include "foundation/data/Tool.h"
#include "foundation/net/ServerSettings.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShieldLayer.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/leaderboards/RankListLayer.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/levelmap/SpecialEntry.h"
#include "meta/levelmap/TrialLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Notifications.h"
#include "tests/support/GameTest.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelMapTest : public GameTest {
protected:
    /// What the special level's panel shows of the fruit that goes in.
    static constexpr int kChosenFruitTag = 99;

    /// A place in the sky, where no button takes the touch.
    static constexpr Vec2 kSky{240, 690};

    static std::string buttonOf(int level) { return Tool::formatString("custom_%03d", level); }

    SelectCustom* openMap(
        int furthest, const std::function<void(S_UserInfo&)>& adjust = [](S_UserInfo&) {}) {
        S_UserInfo user = data().getUserInfo();
        user.furthestCustom = furthest;
        adjust(user);
        data().setUserInfo(user);
        return open(make<SelectCustom>());
    }

    /// Turns the wheel without a fling: the finger lifts where it first moved, and at once.
    void turnBy(float pixels) {
        down(kSky);
        up(kSky + Vec2{pixels, 0});
    }
};

TEST_F(LevelMapTest, EveryLevelCanBeTurnedIntoViewAndOpened) {
    // The loop below turns the wheel one way only, so the map opens at level 1. The other levels
    // are unlocked in its own record afterwards, and the notification makes the buttons follow.
    SelectCustom* map = openMap(1);
    map->userInfo.furthestCustom = kLevelCount;
    Notifications::post(kRefreshCustomStar);

    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        const Widget* button = find(buttonOf(level));
        // Ten turns at most, so a button that doesn't come into view fails the test instead of
        // hanging it.
        for (int turn = 0; turn < 10 && button->getWorldPosition().x > 300; ++turn) turnBy(-50);
        press(buttonOf(level));
        ASSERT_EQ(map->userInfo.currentCustom, level);
        EXPECT_EQ(isShown("specialCustom"), isSpecialLevel(level));
        if (!isSpecialLevel(level)) {
            EXPECT_EQ(text("normalCustom/number"), std::to_string(level));
        }
        press("return");
    }
}

TEST_F(LevelMapTest, TheWheelFollowsTheFingerRunsOnAndStopsAtItsEnds) {
    const SelectCustom* map = openMap(1);
    turnBy(200);
    EXPECT_EQ(map->getMapAngle(), 0);
    turnBy(-240);
    wait(1);
    EXPECT_FLOAT_EQ(map->getMapAngle(), -45);

    // At 240 pixels for 45 degrees the drag alone would end at about -90; what goes beyond that is
    // the run after the finger lifts.
    drag(kSky, kSky - Vec2{240, 0}, 0.1f);
    wait(3);
    EXPECT_LT(map->getMapAngle(), -100);

    for (int fling = 0; fling < 30; ++fling) drag(kSky, kSky - Vec2{240, 0}, 0.05f);
    wait(3);
    EXPECT_EQ(map->getMapAngle(), MapWheel::kLastAngle);
}

TEST(WheelDragTest, AFlingIsMeasuredFromTheLastReversalAndNeedsTime) {
    WheelDrag drag;
    drag.begin(100);
    drag.move(300, 1000);
    // The release comes at the same moment as the move, so no time has passed to measure a speed
    // by.
    EXPECT_FALSE(drag.release(300, 1000));

    drag.move(280, 1050);
    // After the turn from 300 to 280 the finger is heading left, so the speed is negative. The
    // first coasting step has already taken 0.07 from its size: -2 becomes -1.93.
    ASSERT_TRUE(drag.release(80, 1100));
    EXPECT_FLOAT_EQ(drag.coast().value(), -2 + 0.07f);
}

TEST_F(LevelMapTest, OnlyAReachedLevelOpensAndItsPanelLeadsToFruitSelection) {
    openMap(1);
    press(buttonOf(2));
    EXPECT_FALSE(isShown("normalCustom"));

    press(buttonOf(1));
    EXPECT_THAT(shownTexts(), Contains("Defeat every monster."));
    press("enter");
    until<SelectFruitScene>();
    EXPECT_EQ(data().getUserInfo().currentCustom, 1);
    EXPECT_EQ(data().getUserInfo().gameMode, GameMode::Campaign);
}

TEST_F(LevelMapTest, ALevelsTasksAgreeWithTheirCounts) {
    openMap(2);
    press(buttonOf(2));
    screenshot("level-2");
    EXPECT_THAT(shownTexts(), Contains("Defeat 1 Treasure Bull."));
}

TEST_F(LevelMapTest, AfterAFirstWinThePowerFliesInAndTheHeadWalksToTheNextLevel) {
    // These two values tell the map what the last win left to show: the walk to the next level and
    // 3 points of power to return. Both must be cleared once that has been shown.
    data().setLockCustom(true);
    data().setReturnPower(3);
    const SelectCustom* map = openMap(8, [](S_UserInfo& user) {
        user.currentCustom = 7;
        user.power = 28;
        user.powerTime = kStartTime;
    });
    const int power = map->userInfo.power;
    wait(2);
    // The map's record holds the full power already; only the counter stays 3 lower until the
    // points have arrived.
    EXPECT_EQ(text("powerBackground/num"), std::to_string(power - 3));
    EXPECT_FALSE(isShown("dot_007_01"));
    press(buttonOf(7));
    EXPECT_FALSE(isShown("normalCustom"));

    until([] { return !has<ShieldLayer>(); });
    EXPECT_EQ(text("powerBackground/num"), std::to_string(power));
    EXPECT_TRUE(isShown("dot_007_01"));
    EXPECT_FALSE(isShown("dot_008_01"));
    EXPECT_FALSE(data().getLockCustom());
    EXPECT_EQ(data().getReturnPower(), 0);
    press(buttonOf(8));
    EXPECT_EQ(text("normalCustom/number"), "8");
}

TEST_F(LevelMapTest, TheTrialListTurnsBackToAReachedLevelAndSuggestsAFitFruit) {
    const SelectCustom* map = openMap(38, [](S_UserInfo& user) {
        user.fruits[Enum_FruitName::Peach].level = 1;
        user.fruits[Enum_FruitName::Pear].unlocked = true;
        user.fruits[Enum_FruitName::Pear].level = 2;
    });
    press("trial");
    // The fourth trial isn't reached, so its button leaves the list open; the third closes it and
    // turns the wheel back to level 27.
    press("trialBtn4");
    EXPECT_TRUE(has<TrialLayer>());
    press("trialBtn3");
    EXPECT_FALSE(has<TrialLayer>());
    EXPECT_NEAR(find(buttonOf(27))->getWorldPosition().x, 200, 50);
    // Peach at level 1 falls short of the level 2 that this trial asks for, so the pear is
    // suggested.
    EXPECT_THAT(picture("fruit_1"), HasSubstr("1b"));

    press("fruit_1");
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("level 2+")));
    EXPECT_EQ(map->userInfo.trialFruit, Enum_FruitName::Pear);
}

TEST_F(LevelMapTest, ATrialWithoutAFitFruitShowsAndTakesInThePineapple) {
    openMap(15, [](S_UserInfo& user) { user.freeTrialTimes = 1; });
    press(buttonOf(15));
    EXPECT_THAT(shownTexts(), Contains("That fruit has not joined you yet"));
    const auto* chosen = dynamic_cast<Armature*>(find("specialCustom/border")->getChildByTag(kChosenFruitTag));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getAnimation(), "pineapple");

    Enum_FruitName entered = Enum_FruitName::None;
    // Loads an empty scene in place of a level and notes the fruit at the moment of loading. The
    // function refers to a local variable, so it may be called only while this test runs.
    Routes::getInstance().specialLevelLoader = [&entered](int /*level*/) {
        entered = data().getUserInfo().trialFruit;
        return make<Scene>();
    };
    press("enter_1");
    EXPECT_EQ(entered, Enum_FruitName::Pineapple);
}

TEST_F(LevelMapTest, ASpecialLevelWithoutFreeEntriesAsksForGold) {
    SelectCustom* map = openMap(3, [](S_UserInfo& user) {
        user.freeTrialTimes = 0;
        user.trialPrice = 15;
        user.gold = 14;
    });
    press(buttonOf(3));
    EXPECT_EQ(text("enter_2/num"), "15");
    press("enter_2");
    ASSERT_TRUE(has<LuxuryLayer>());
    press("returnBtn");

    int loaded = 0;
    Routes::getInstance().specialLevelLoader = [&loaded](int level) {
        loaded = level;
        return make<Scene>();
    };
    map->userInfo.gold = 15;
    press("enter_2");
    until([] { return !has<SelectCustom>(); });
    const S_UserInfo saved = data().getUserInfo();
    EXPECT_EQ(loaded, 3);
    EXPECT_EQ(saved.gold, 0);
    EXPECT_EQ(saved.trialPrice, 20);
    EXPECT_EQ(saved.gameMode, GameMode::Special);
    EXPECT_EQ(saved.trialFruit, Enum_FruitName::Peach);
}

TEST(SpecialEntryTest, FreeEntriesGoFirstAndThenThePriceRises) {
    S_UserInfo user;
    user.freeTrialTimes = 1;
    user.trialPrice = 2;
    user.gold = 100;
    // The first entry is free. The next ones cost 2, 5, 10, 15, 20 and again 20, so the price
    // stops rising there.
    for (const int goldLeft : {100, 98, 93, 83, 68, 48, 28}) {
        special_entry::pay(user);
        EXPECT_EQ(user.gold, goldLeft);
    }

    // The price that a damaged save holds can't turn the purse round.
    user.trialPrice = -1;
    // The free entry is gone, so this call reaches the price. Taking -1 from the largest int would
    // overflow, so the purse has to stay as it is.
    user.gold = std::numeric_limits<int>::max();
    special_entry::pay(user);
    EXPECT_EQ(user.gold, std::numeric_limits<int>::max());
}

TEST_F(LevelMapTest, TheShopAndTheMoneyTreeLeadBackToTheMap) {
    openMap(1);
    for (const char* button : {"shop", "moneyTree"}) {
        press(button);
        until([] { return !has<SelectCustom>(); });
        // An offer may lie over the new screen, closed by a button of the same name, so it goes
        // first.
        if (has<LuxuryLayer>()) press("returnBtn");
        press("returnBtn");
        until<SelectCustom>();
    }
}

TEST_F(LevelMapTest, TheHiddenRankButtonBringsTheLeaderboardOrSaysThatTheServerIsGone) {
    // Held in an optional so that the server can be ended in the middle of the test, while its
    // address stays set.
    std::optional<StubServer> server(std::in_place);
    ServerSettings::getInstance().address = server->getAddress();
    openMap(1);
    press(buttonOf(1));
    find("normalCustom/rank")->setVisible(true);
    press("rank");
    until<RankListLayer>();
    wait(1);
    press("confirm");
    EXPECT_EQ(text("copperBackground/num"), "1100");
    press("returnBtn");

    server.reset();
    press("rank");
    until<ShowTipsLayer>();
}

TEST_F(LevelMapTest, TheStarterGiftCanBeTakenOnce) {
    openMap(1);
    press("oneYuanGiftBag");
    press("buyBtn");
    press("oneYuanGiftBag");
    EXPECT_FALSE(has<PackOfferLayer>());
}

}  // namespace
}  // namespace peach
