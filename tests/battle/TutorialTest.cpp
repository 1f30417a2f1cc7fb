/*
 * Plays the guided chapters as a new player would, by tapping where the guide's finger points, and
 * checks that each leads where it should and then ends. A test marks one chapter as due, opens the
 * screen or causes the event that asks for it, and follows it. The chapter and its step live in
 * the stored guide info, which the screens change and the tests poll. A finished chapter leaves no
 * guide layer and a stored kind of None.
 */
#include <algorithm>

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/popups/EndLayer.h"
#include "battle/props/MammonShow.h"
#include "battle/scene/Countdown.h"
#include "battle/scene/GameScene.h"
#include "battle/tutorial/GuideLayer.h"
#include "battle/tutorial/GuideMonster.h"
#include "battle/tutorial/TimedModeSteps.h"
#include "foundation/ui/Routes.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/mainmenu/MainScene.h"
#include "platform/widgets/ImageView.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_GuideState;

class TutorialTest : public ArenaTest {
protected:
    static int step() { return data().getGuideInfo().step; }

    /// Has the chapter come due on every screen that asks for it, as none does by itself.
    static void makeDue(Enum_GuideState chapter) {
        // Storing only the kind puts the step back to its default, so a chapter starts from its
        // beginning.
        data().setGuideInfo({.kind = chapter});
        // The answer is worked out at each call from the stored chapter. Once a chapter ends and
        // the kind changes, the same hook turns that chapter down, so it does not start again.
        Routes::getInstance().haveGuide = [](Enum_GuideState asked) { return asked == data().getGuideInfo().kind; };
    }

    // Works on a copy and stores it whole, since changing the copy alone would have no effect on
    // the saved player.
    template <class Change>
    static void changePlayer(Change change) {
        S_UserInfo player = data().getUserInfo();
        change(player);
        data().setUserInfo(player);
    }

    // Picks the armature whose parent is the guide layer. The result is dereferenced unchecked, so
    // a guide with a finger must be on screen.
    static Armature& finger() {
        // Kept in a variable because the search returns an iterator into it. The returned
        // reference is to the node itself and outlives the list.
        const auto armatures = findAll<Armature>();
        return **std::ranges::find(armatures, find<GuideLayer>(), &Node::getParent);
    }

    /// Taps where the finger points, or anywhere if there is only talk, until a `T` appears.
    template <class T>
    T* followUntil() {
        // Looks for up to a second before each tap, so nothing is tapped once `T` is there. After
        // 20 taps the loop gives up and leaves the verdict to the wait below.
        for (int taps = 0; taps < 20 && !runUntil([] { return has<T>(); }, 1); ++taps) {
            // The guide is checked first because finger() needs one. A finger with opacity 0
            // belongs to a step that only talks, where a tap at the edge is enough.
            tap(has<GuideLayer>() && finger().getOpacity() > 0 ? finger().getPosition() : Vec2{20, 400});
        }
        return until<T>();
    }

    // The default place is taken at the call, so it stands for the line of the test and not for
    // this helper.
    void untilStep(int wanted, Where where = Where::current()) {
        until([wanted] { return step() == wanted; }, kPatienceSeconds, where);
        wait(0.5f);
    }

    void askForHelp() {
        open(make<MainScene>());
        press("set");
        wait(0.5f);
        press("help");
    }

    // Stocks the player with an unlocked second fruit and copper to spend, then opens the choice
    // of fruits. Call it after makeDue, as the screen may ask for the chapter when it opens.
    void chooseFruitsForLevelTwo() {
        changePlayer([](S_UserInfo& player) {
            player.currentCustom = player.furthestCustom = 2;
            player.fruits[Enum_FruitName::Pear].unlocked = true;
            player.copper = 1000;
        });
        open(SelectFruitScene::createScene());
    }

    static void expectChapterIsOver() {
        EXPECT_FALSE(has<GuideLayer>());
        EXPECT_EQ(data().getGuideInfo().kind, None);
    }
};

TEST_F(TutorialTest, HelpTakesThePowerForABattle) {
    changePlayer([](S_UserInfo& player) {
        // Four points are too few to begin, so help ends in a message and no guide appears.
        player.power = 4;
        player.powerTime = kStartTime;
    });
    askForHelp();
    EXPECT_FALSE(has<GuideLayer>());
    EXPECT_EQ(shownTexts().back(), "Not enough power");
}

TEST_F(TutorialTest, HelpLeadsToTheTimedModeAndNowhereElse) {
    askForHelp();
    // Going back raises a question. Cancelling it must keep the player in the guide.
    back();
    answer("cancel");
    // These buttons work on the ordinary menu, but here the step must stay at the timed button, as
    // the check after the wait shows.
    for (const auto button : {"shop", "handbook", "personalInfo"}) press(button);
    wait(2);
    EXPECT_EQ(step(), pvp_step::kTimedButton);

    press("timeLimitButton");
    until<SelectFruitScene>();
    EXPECT_EQ(data().getUserInfo().gameMode, GameMode::Timed);
    EXPECT_FALSE(has<GuideLayer>());
}

TEST_F(TutorialTest, TheTimedChapterTeachesChargeBurstAndMammonAndLeadsBack) {
    // The two owned are compared again after the lesson, which hands out a Mammon of its own.
    changePlayer([](S_UserInfo& player) { player.props[Enum_PropsName::Mammon].count = 2; });
    makeDue(PvpGuide);
    open(make<MainScene>());
    followUntil<GuideMonster>();

    tap(kStraightUp);
    wait(2);
    // An enormous hit in the normal state must neither kill nor slow, though a pear slows
    // elsewhere. Only the charged shot further down moves the lesson on.
    findAll<GuideMonster>().front()->hurt({.name = Enum_FruitName::Pear, .attack = 1e6}, Enum_BulletState::Normal, {});
    wait(2);
    ASSERT_EQ(battle().fieldMonsters.size(), 5) << "only a charged shot kills";
    EXPECT_FALSE(findAll<GuideMonster>().front()->isHaveBuff(Enum_MonsterBuff::SlowDown));

    shootCharged();
    untilStep(pvp_step::kLauncher);
    tap(field::kLauncher);
    untilStep(pvp_step::kMammon);
    EXPECT_EQ(battle().fieldMonsters.size(), 12);
    drag(battle().gameIconLayer->getPropButton(Enum_PropsName::Mammon).getWorldPosition(), field::kCentre);
    wait(1);
    // The second drag finds nothing left to use, so one show is running and not two.
    drag(battle().gameIconLayer->getPropButton(Enum_PropsName::Mammon).getWorldPosition(), field::kCentre);
    EXPECT_EQ(findAll<MammonShow>().size(), 1) << "the lesson takes none of the player's own";
    untilStep(pvp_step::kPrize);
    followUntil<Countdown>();
    EXPECT_FALSE(has<GuideLayer>());
    // The limit to charged shots must be lifted when the real battle begins, or the player could
    // not fire a plain one.
    EXPECT_FALSE(battle().gunLayer->isChargeOnly());
    EXPECT_EQ(battle().userInfo.props[Enum_PropsName::Mammon].count, 2);

    // Lets the countdown pass before the battle is ended by hand. The last step of the chapter
    // then waits on the result panel.
    wait(6);
    battle().gameScene->gameIsEnd(false);
    until<EndLayer>();
    untilStep(pvp_step::kReturnButton);
    tap(finger().getPosition());
    until([] { return !has<EndLayer>(); });
    expectChapterIsOver();
}

TEST_F(TutorialTest, TheJourneyChapterLeadsFromTheMenuIntoTheFirstLevel) {
    makeDue(NormalCustom);
    open(make<MainScene>());
    followUntil<Countdown>();
    EXPECT_EQ(battle().userInfo.currentCustom, 1);
    expectChapterIsOver();
}

TEST_F(TutorialTest, TheTrialChapterTalksAndLeavesThePanelOpen) {
    changePlayer([](S_UserInfo& player) {
        player.furthestCustom = 3;
        player.freeTrialTimes = 1;
    });
    makeDue(SpecialCustom);
    open(SelectCustom::createScene());
    find<SelectCustom>()->visitLevel(3);
    // The button pressed lies under the guide, so each press only moves the talk along. After
    // three the guide is gone and the button is still there, which shows that the trial was not
    // entered.
    for (int talk = 0; talk < 3; ++talk) {
        ASSERT_TRUE(has<GuideLayer>());
        wait(1);
        press("enter_1");
    }
    expectChapterIsOver();
    EXPECT_TRUE(isShown("enter_1"));
}

TEST_F(TutorialTest, AFruitsChapterEndsWithThatFruitLoaded) {
    for (const auto& [chapter, fruit] :
         {std::pair{Pear, Enum_FruitName::Pear}, {Pineapple, Enum_FruitName::Pineapple}}) {
        // Begins each pass with a new run of the game, so the battle reached in the first pass is
        // not still open in the second.
        restart();
        makeDue(chapter);
        chooseFruitsForLevelTwo();
        followUntil<Countdown>();
        EXPECT_EQ(battle().gunLayer->getCurrentFruitName(), fruit);
        EXPECT_GT(battle().userInfo.fruits[fruit].count, 0);
        expectChapterIsOver();
    }
}

TEST_F(TutorialTest, AFullMeterBringsAFingerThatLetsTouchesThrough) {
    enter();
    // Set after the battle is entered, because it is the filling of the meter that asks for this
    // chapter.
    makeDue(Storage);
    for (int bean = 0; bean < kFullBeans; ++bean) gun().addBeans();
    EXPECT_EQ(finger().getPosition(), field::kLauncher);
    // The finger is exactly over the launcher. If it kept the touch for itself, the gun would not
    // be armed.
    tap(field::kLauncher);
    EXPECT_TRUE(gun().isArmed());
    wait(4);
    expectChapterIsOver();
}

TEST_F(TutorialTest, TouchingAPropShowsWhereToDropIt) {
    using Prop = Enum_PropsName;
    // Each row holds the chapter, its prop and the height at which the finger shows the drop, with
    // x at the middle, 240.
    const std::tuple<Enum_GuideState, Prop, float> lessons[]{{SkyFire, Prop::SkyFire, 464},
                                                             {IceBarrier, Prop::IceBarrier, 464},
                                                             {IceSnow, Prop::IceSnow, 464},
                                                             {Repair, Prop::Repair, 224},
                                                             {MonkeyAngry, Prop::MonkeyAngry, 160}};
    enter();
    for (const auto& [chapter, prop, dropHeight] : lessons) {
        makeDue(chapter);
        battle().userInfo.credit(prop, 1);
        const Vec2 button = battle().gameIconLayer->getPropButton(prop).getWorldPosition();
        // The tap only picks the lesson. The finger starts on the button, is at the drop place 2.5
        // seconds later, and goes by itself although nothing is dropped. That lets the next row
        // use the same battle.
        tap(button);
        EXPECT_EQ(finger().getPosition(), button);
        wait(2.5f);
        EXPECT_EQ(finger().getPosition(), Vec2(240, dropHeight));
        wait(4);
        expectChapterIsOver();
    }
}

}  // namespace
}  // namespace peach
