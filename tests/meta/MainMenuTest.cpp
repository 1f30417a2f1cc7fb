/*
 * Follows the main menu's buttons to the offers, settings, leaderboard and other screens, and
 * checks what they show and leave in the save. A test opens the menu, presses buttons by name,
 * waits for the target screen and finds its way back. Tests that need a server start a stub and
 * point the server settings at it before the menu opens. Those of gifts and rewards compare the
 * save or the top bar with amounts noted beforehand.
 */
#include <gmock/gmock.h>

#include "foundation/net/ServerSettings.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/handbook/HandbookScene.h"
#include "meta/leaderboards/PvpListLayer.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/mainmenu/AboutLayer.h"
#include "meta/mainmenu/DailyRewardLayer.h"
#include "meta/mainmenu/MainScene.h"
#include "meta/moneytree/MoneyTreeScene.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/shop/ShopScene.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/ScrollView.h"
#include "tests/support/GameTest.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

class MainMenuTest : public GameTest {
protected:
    MainScene* openMenu() { return open(make<MainScene>()); }
    // Presses a button, waits for the screen and presses the steps in order, each by its name. The
    // menu has to be back at the end, which lets visits follow one another.
    template <class Screen>
    void visitAndReturn(std::string_view button, std::initializer_list<std::string_view> wayBack) {
        press(button);
        until<Screen>();
        for (const std::string_view step : wayBack) press(step);
        until<MainScene>();
    }

    void openDailyReward() {
        MainScene* menu = openMenu();
        // The layer gets a pointer to the menu's own record, so the record has to stay where it is
        // while the layer uses it.
        menu->addChild(make<DailyRewardLayer>(), 2)->initInfo(&menu->userInfo);
    }
};

TEST_F(MainMenuTest, TheStarterGiftIsGivenOnceAndKeptOverARestart) {
    const int copper = openMenu()->userInfo.copper;
    press("OneYuanGiftBag");
    press("buyBtn");
    EXPECT_FALSE(isShown("OneYuanGiftBag"));

    restart();
    EXPECT_EQ(openMenu()->userInfo.copper, copper + 2000);
    EXPECT_FALSE(isShown("OneYuanGiftBag"));
}

TEST_F(MainMenuTest, VipIsGrantedOnlyOnce) {
    const int gold = openMenu()->userInfo.gold;
    press("vip");
    press("buyBtn");
    // Taps the same place once more, and the gold may still rise by 200 only once.
    tap(find("buyBtn")->getWorldPosition());
    EXPECT_TRUE(saved().vip);
    EXPECT_EQ(text("goldBackground/num"), std::to_string(gold + 200));
}

TEST_F(MainMenuTest, AClosedOfferGivesNothingAndATakenOneMayPassFullPower) {
    MainScene* menu = openMenu();
    const S_UserInfo before = saved();
    openOffer<GoldGiftLayer>(*menu, menu->userInfo);
    press("returnBtn");
    openOffer<LuxuryLayer>(*menu, menu->userInfo);
    press("buyBtn");
    EXPECT_EQ(saved().copper, before.copper + 10000);
    EXPECT_EQ(saved().power, before.power + 30);
}

TEST_F(MainMenuTest, TheSettingsUnfoldAndSwitchTheSound) {
    openMenu();
    press("set");
    wait(0.5f);
    press("sound");
    EXPECT_EQ(picture("sound"), "FruitUI/main/soundButton_1.png");
    screenshot("settings");

    press("about");
    EXPECT_TRUE(has<AboutLayer>());
    screenshot("about");
    press("returnBtn");
    EXPECT_FALSE(has<AboutLayer>());

    // The place is noted while the button is unfolded. After folding, a tap there must not switch
    // the sound back, so the picture stays the same.
    const Vec2 soundButton = find("sound")->getWorldPosition();
    press("set");
    wait(0.5f);
    tap(soundButton);
    EXPECT_EQ(picture("sound"), "FruitUI/main/soundButton_1.png");
}

TEST_F(MainMenuTest, EveryScreenLeadsBackAndTheOtherButtonsOnlyShowAToast) {
    openMenu();
    visitAndReturn<ShopScene>("shop", {"returnBtn", "returnBtn"});
    visitAndReturn<ShopScene>("goldBackground/add", {"returnBtn", "returnBtn"});
    visitAndReturn<MoneyTreeScene>("moneyTree", {"returnBtn"});
    visitAndReturn<HandbookScene>("handbook", {"back"});
    visitAndReturn<SelectCustom>("customButton", {"return"});
    press("personalInfo");
    press("info_2");
    visitAndReturn<SelectCustom>("normalCustomButton", {"return"});

    const Lines quiet = shownTexts();
    for (const char* button : {"meritsBook", "activity", "pvpButton"}) {
        press(button);
        EXPECT_EQ(shownTexts().size(), quiet.size() + 1) << button;
        screenshot("menu-toast");
        // A toast lasts two seconds. Letting it go first proves that the next button brings its
        // own text and doesn't just profit from the one before.
        wait(2.5f);
    }
}

TEST_F(MainMenuTest, TheTimedModeGoesByTheLeaderboardOrWithoutAServerStraightOn) {
    std::optional<StubServer> server(std::in_place);
    ServerSettings::getInstance().address = server->getAddress();
    openMenu();
    visitAndReturn<PvpListLayer>("timeLimitButton", {"Panel_101/returnBtn"});
    press("timeLimitButton");
    until<PvpListLayer>();
    screenshot("week-leaderboard");
    press("rewardList");
    screenshot("week-rewards");
    press("rewardListLayer/returnBtn");
    visitAndReturn<SelectFruitScene>("startGameBtn", {"back"});

    // Ends the server but leaves its address set, so the button finds no leaderboard and has to
    // lead straight to the fruit selection.
    server.reset();
    press("timeLimitButton");
    until<SelectFruitScene>();
    press("startGame");
    EXPECT_THAT(takeAnalytics(), testing::ElementsAre("event 22"));
}

TEST_F(MainMenuTest, TheWheelScrollsTheWeekLeaderboardButNotBehindTheQuestionOfTheBackKey) {
    StubServer server;
    ServerSettings::getInstance().address = server.getAddress();
    openMenu();
    press("timeLimitButton");
    until<PvpListLayer>();
    const auto* list = find<ScrollView>("scrollList");
    const auto wheel = [&] {
        Stage::getInstance().scroll(list->getWorldPosition() + list->getSize().centre(), {0, -1});
        frames(1);
        return list->getInnerY();
    };
    const float top = list->getInnerY();
    const float lower = wheel();
    EXPECT_GT(lower, top);

    // With the exit question open, the same scroll must leave the list where it was; after
    // cancelling it moves again.
    back();
    EXPECT_EQ(wheel(), lower);
    answer("cancel");
    EXPECT_GT(wheel(), lower);
}

TEST_F(MainMenuTest, TheServersGiftIsOfferedOnEveryEntry) {
    S_UserInfo player = saved();
    player.serverGift = true;
    data().setUserInfo(player);
    openMenu();
    press("returnBtn");
    // Coming back to the menu counts as a new entry, so the offer closed before has to be there
    // again.
    visitAndReturn<MoneyTreeScene>("moneyTree", {"returnBtn"});
    EXPECT_TRUE(has<LuxuryLayer>());
}

TEST_F(MainMenuTest, TheDailyRewardGrowsWithTheStreakWhichTakingVipDoesNotBreak) {
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    const int copper = saved().copper;
    openDailyReward();
    press("normalReceive");
    press("confirm");
    EXPECT_FALSE(has<DailyRewardLayer>());
    EXPECT_EQ(DailyRewardLayer::getLastLoginDay(), 0);

    restart(kSecondsPerDay);
    openDailyReward();
    screenshot("daily-reward");
    // Asking for the VIP reward without being VIP brings up the offer first. Once that is bought
    // and closed, the same button gives the reward.
    for (const char* button : {"vipReceive", "buyBtn", "returnBtn"}) press(button);
    screenshot("daily-reward-vip");
    press("vipReceive");
    wait(3);
    screenshot("daily-reward-taken");
    // The first day brings 588 copper and the second 888, so the purchase in between hasn't set
    // the streak back.
    EXPECT_EQ(saved().copper, copper + 588 + 888);
    EXPECT_EQ(text("goldBackground/num"), "210");
}

}  // namespace
}  // namespace peach
