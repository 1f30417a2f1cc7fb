/*
 * Runs the screens from launch to title, and the top bar and dialogs that screens share, against a
 * clock that the tests control. Where the profile matters, a test writes it before it opens a
 * screen, then presses, taps or waits and checks nodes, texts and the saved profile. The restart
 * helper begins a new session on the same save, with the given seconds gone by.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/app/LogoScene.h"
#include "foundation/app/StartAnimationScene.h"
#include "foundation/app/StartScene.h"
#include "foundation/app/StratLoadingScene.h"
#include "foundation/app/TapPrompt.h"
#include "foundation/ui/DialogBox.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Stage.h"
#include "tests/support/GameTest.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A screen that is nothing but its top bar.
class BareScreen final : public BaseScene {
public:
    void init() override {
        BaseScene::init();
        createTopUI();
    }
};

class Screens : public GameTest {
protected:
    static S_UserInfo profile() { return saved(); }

    // Stores a profile and opens a bare screen on it. The time of the last power change is put
    // back by the given seconds, so a negative number places it in the future.
    BareScreen* openWith(int power, int secondsSincePowerChanged, int gold = 0) {
        S_UserInfo user = profile();
        user.power = power;
        user.powerTime = kStartTime - secondsSincePowerChanged;
        user.gold = gold;
        data().setUserInfo(user);
        return open(make<BareScreen>());
    }
};

TEST_F(Screens, TheStartLeadsToTheTitleWithMusicAndKeepsTheProfile) {
    launch();
    until<StartScene>();
    EXPECT_THAT(takeSounds(), ElementsAre("music/music_1.mp3"));
    EXPECT_EQ(profile().freeTrialTimes, 1);
    const std::string nickname = profile().nickname;

    tap(screen::kCentre);
    EXPECT_FALSE(Stage::getInstance().isChangingScene()) << "the fruits are still on their way in";

    restart(60);
    launch();
    until<StartScene>();
    EXPECT_EQ(profile().nickname, nickname);
}

TEST_F(Screens, TheTitleShowsFourOfFiveFruitsAndItsTapLeadsToTheMenu) {
    S_UserInfo user = profile();
    for (const Enum_FruitName fruit : kFruits) user.fruits[fruit].unlocked = true;
    data().setUserInfo(user);
    open(StartScene::createScene());

    Lines parade;
    // Other armatures may be on the title too, so only those that play the fruit animation count.
    // The last one found has to be the newest fruit.
    for (const Armature* figure : findAll<Armature>()) {
        if (figure->getAnimation() == "startFruitAnimation") parade.emplace_back(figure->getMovement());
    }
    ASSERT_EQ(parade.size(), 4u);
    EXPECT_EQ(parade.back(), "startFruit4") << "the newest fruit never stays at home";

    until([] { return find<TapPrompt>()->isVisible(); });
    tap(screen::kCentre);
    until([] { return hasNodeOfClass("MainScene"); });
}

TEST_F(Screens, TheStartLogsInWhenThereIsAServerAndGoesOnWhenItIsGone) {
    {
        // The stub server ends with this block, while the settings keep its address. The second
        // launch therefore finds nobody there and still has to reach the title.
        StubServer server;
        settings.server = server.getAddress().host + ":" + std::to_string(server.getAddress().port);
        restart();
        launch();
        until<StartScene>();
        EXPECT_TRUE(data().getLinkState());
    }
    restart();
    launch();
    until<StartScene>();
    EXPECT_FALSE(data().getLinkState());
}

TEST_F(Screens, TheLogoAndTheStoryLeadOnToTheStart) {
    open(LogoScene::createScene());
    until<StratLoadingScene>();

    open(StartAnimationScene::createScene());
    until([] { return find<Widget>()->isVisible(); });
    tap({240, 570});
    for (int line = 0; line < 6; ++line) {
        until([] { return find<TapPrompt>()->isVisible(); });
        if (line == 1) screenshot("story");
        tap({20, 20});
    }
    until<StartScene>();
}

TEST_F(Screens, PowerThatHasGrownBackIsCreditedOnce) {
    // A point takes 300 seconds: 3299 seconds give 10 whole points, so 10 becomes 20. Opening a
    // second screen must not credit them again. The odd 299 seconds are kept, so one more second
    // brings the 21st point, and the 9 points then short of 30 take 45 minutes.
    openWith(10, 3299)->saveUserInfo();
    EXPECT_EQ(text("powerBackground/num"), "20");

    open(make<BareScreen>());
    EXPECT_EQ(text("powerBackground/num"), "20");
    wait(1);
    EXPECT_EQ(text("powerBackground/num"), "21");
    EXPECT_EQ(text("allMinute"), "45");
}

TEST_F(Screens, PowerGrowsAgainFromTheMomentThatTheClockIsPutBack) {
    constexpr int kYear = 365 * 24 * 3600;
    openWith(3, -kYear);
    EXPECT_EQ(text("powerBackground/num"), "3");

    // The stored time lay a year ahead, so growth counts from the first opening instead: two hours
    // are 24 points, and 3 becomes 27.
    restart(2 * 3600);
    open(make<BareScreen>());
    EXPECT_EQ(text("powerBackground/num"), "27");
}

TEST_F(Screens, ACounterPulsesWithoutRunningIntoItsIconOrItsAddButton) {
    // The bounding box is in the parent's space, so the parent's transform takes it to the screen,
    // where boxes of different parents can be compared.
    const auto onScreen = [](const Node& node) {
        return node.getParent()->getWorldTransform().apply(node.getBoundingBox());
    };
    for (const int copper : {1000, 8'888'888}) {
        SCOPED_TRACE(copper);
        S_UserInfo user = profile();
        user.copper = copper;
        data().setUserInfo(user);
        BareScreen* screen = open(make<BareScreen>());
        const Node& number = *find("copperBackground/num");
        const auto& pieces = find("copperBackground")->getChildren();
        const auto icon = std::ranges::find_if(
            pieces, [](const Node* piece) { return dynamic_cast<const Armature*>(piece) != nullptr; });
        ASSERT_NE(icon, pieces.end());
        const Rect iconBox = onScreen(**icon);
        const Rect addBox = onScreen(*find("copperBackground/add"));

        screen->changeEffect(Enum_PropsName::Copper, 0);
        float peak = 0;
        // Fourteen steps of 0.05 seconds follow the pulse for 0.7 seconds. The gaps are checked at
        // each step, because the number is widest in mid-pulse.
        for (int step = 0; step < 14; ++step) {
            wait(0.05f);
            peak = std::max(peak, number.getScale().x);
            EXPECT_GT(onScreen(number).left(), iconBox.right());
            EXPECT_LT(onScreen(number).right(), addBox.left());
        }
        if (copper == 1000) {
            EXPECT_NEAR(peak, 1.1f, 0.01f) << "a short number pulses in full";
        }
    }
}

TEST_F(Screens, ARefillCostsFiftyGoldAndMayPassThirty) {
    openWith(25, 0, 50);
    press("powerBackground/add");
    answer("confirm");
    EXPECT_EQ(profile().power, 55);
    EXPECT_EQ(profile().gold, 0);
    EXPECT_THAT(takeAnalytics(), Contains("event 3"));
}

TEST_F(Screens, CancellingTheExitResumesOnlyWhatItPaused) {
    BareScreen* screen = openWith(30, 0);
    Armature* heldByAnOffer = find<Armature>();
    // One figure is paused beforehand. Cancelling must leave exactly that one paused instead of
    // waking them all, and the second back key must not stack another box.
    heldByAnOffer->pause();

    back();
    back();
    EXPECT_EQ(findAll<DialogBox>().size(), 1);
    answer("cancel");
    EXPECT_FALSE(screen->isPaused());
    EXPECT_EQ(std::ranges::count_if(findAll<Armature>(), &Node::isPaused), 1);
    EXPECT_TRUE(heldByAnOffer->isPaused());

    back();
    answer("confirm");
    EXPECT_TRUE(Stage::getInstance().hasEnded());
}

TEST_F(Screens, ABoxUnderAnotherIsStillAnsweredByItsOwnCallbacks) {
    BareScreen* screen = openWith(30, 0);
    Lines answers;
    // The back key puts the exit question over the first box. Cancelling it uncovers the first,
    // whose confirmation opens the second, so two confirmations are needed to reach the answer.
    screen->createInfoBox("First?", [&] { screen->createInfoBox("Sure?", [&] { answers.emplace_back("sure"); }); });
    back();
    answer("cancel");
    answer("confirm");
    answer("confirm");
    EXPECT_THAT(answers, ElementsAre("sure"));
    EXPECT_FALSE(has<DialogBox>());
}

TEST_F(Screens, AToastReplacesTheOneBeforeAndGoesAfterTwoSeconds) {
    auto* screen = open(make<BaseLayer>());
    screen->showToast("Old news");
    screen->showToast("News");
    EXPECT_THAT(shownTexts(), ElementsAre("News"));
    wait(2);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(Screens, TheNetworkDialogBlocksTheScreenUntilItIsAnswered) {
    bool isCancelled = false;
    openWith(30, 0)->addChild(make<ShowTipsLayer>(), 2)->showNetErr(NET_STATE::SubmitFailed, doNothing, true, [&] {
        isCancelled = true;
    });
    press("powerBackground/add");
    answer("cancel");
    EXPECT_TRUE(isCancelled);
    EXPECT_FALSE(has<DialogBox>());
}

}  // namespace
}  // namespace peach
