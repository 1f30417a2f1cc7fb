/*
 * Tests the windows that open over a battle: the pause panel, the question about quitting, the
 * revive, the pack offer, the quiz and the end panel. The tests start a small level or a timed
 * game and open a window by a button or by a call to the scene. Whether the battle stands still is
 * read from a wolf's height or the scene's paused state, and what was paid from the gold and
 * copper.
 */
#include <gmock/gmock.h>

#include "battle/field/Fence.h"
#include "battle/popups/EndLayer.h"
#include "battle/popups/PauseLayer.h"
#include "battle/popups/QuestionLayer.h"
#include "battle/popups/ReviveLayer.h"
#include "battle/scene/GameScene.h"
#include "enemies/BaseMonster.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "platform/scene/Stage.h"
#include "tests/support/BattleTest.h"
#include "tools/driver/Arena.h"

namespace peach {
namespace {

class Popups : public BattleTest {
protected:
    static S_CustomDate oneWolf() { return levelOf({{toInt(Enum_MonsterName::LangYao), 17, 12}}); }
};

TEST_F(Popups, ThePausePanelHoldsTheBattleAndTellsHowTheTasksStand) {
    S_CustomDate level = oneWolf();
    // On the panel these two tasks are task1 and task2.
    level.tasks.push_back({Enum_CustomTask::FruitKillMonster, toInt(Enum_FruitName::Peach), 10});
    level.tasks.push_back({Enum_CustomTask::UseFruit, toInt(Enum_FruitName::Peach), 1});
    startBattle(level);
    const BaseMonster* wolf = untilOnField();
    // Shot to the side, away from the wolf: it uses the one peach that task2 asks for and leaves
    // the kills of task1 at 0 of 10.
    shootAt({20, 400});
    wait(0.5f);

    press("stop");
    // The wolf walks downwards, so an unchanged height means that the battle is held.
    const float y = wolf->getY();
    wait(2);
    screenshot("pause");
    EXPECT_EQ(wolf->getY(), y);
    EXPECT_EQ(text("task0/status"), "(Ongoing)");
    EXPECT_EQ(text("task1/status"), "(0/10)");
    EXPECT_EQ(text("task2/goal"), "Use 1 Peach. ");
    EXPECT_FALSE(isShown("task1/star"));
    EXPECT_TRUE(isShown("task2/star"));

    press("continue");
    wait(2);
    EXPECT_FALSE(has<PauseLayer>());
    EXPECT_LT(wolf->getY(), y);
}

TEST_F(Popups, TheBackKeyOverThePausePanelAsksToQuitAndCancellingKeepsThePause) {
    startBattle(oneWolf());
    const BaseMonster* wolf = untilOnField();
    press("stop");
    back();
    wait(1);
    screenshot("pause-quit");
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("Quit")));

    // The question is already open. Had this second press stacked another one, it would still be
    // shown after the cancel.
    back();
    answer("cancel");
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains(testing::HasSubstr("Quit")))) << "one question at a time";
    const float y = wolf->getY();
    // Cancelling returns to the pause panel and not to the battle, so the wolf must not move yet.
    wait(2);
    EXPECT_EQ(wolf->getY(), y);
    EXPECT_TRUE(has<PauseLayer>());

    press("continue");
    wait(1);
    EXPECT_LT(wolf->getY(), y);
    press("stop");
    back();
    answer("confirm");
    EXPECT_TRUE(Stage::getInstance().hasEnded());
}

TEST_F(Popups, ATimedGameIsPausedWithoutTasksAndCanBeRestarted) {
    startTimedGame();
    press("stop");
    screenshot("pauseTimed");
    EXPECT_FALSE(isShown("task0"));
    press("reStart");
    until<GameEndLoadingScene>();
}

TEST_F(Popups, AReviveCostsGoldOnlyIfSomeIsLeftOverAndRebuildsTheFence) {
    // The first revive costs 20 and leaves 40. In the second round, with 40 in hand, the price
    // reads Free and the saved gold stays at 40.
    player.gold = 60;
    S_CustomDate endless = oneWolf();
    // A second wolf starts so far up that the level cannot be won while the test waits.
    endless.monsters.push_back({toInt(Enum_MonsterName::LangYao), 100'000});
    startBattle(endless);
    battle().findFence(1)->injured(1000);

    for (const std::string price : {"20", "Free"}) {
        scene().pay(Enum_PayName::Revive);
        // Asked for twice in a row, the revive must still open only one window.
        scene().pay(Enum_PayName::Revive);
        wait(1.4f);
        screenshot("revive");
        EXPECT_EQ(findAll<ReviveLayer>().size(), 1);
        EXPECT_EQ(text("reviveBackground/price"), price);
        press("revive");
        EXPECT_EQ(saved().gold, 40);
        wait(8);
        // Sets the battle's gold back to 40, whatever the wait has brought, so the next round
        // starts from a known sum.
        battle().userInfo.gold = 40;
    }
    EXPECT_EQ(battle().reviveLeft, 1);
    // All four sections stand again, including the one broken at the start.
    EXPECT_EQ(battle().fences.size(), 4);
    EXPECT_FALSE(has<EndLayer>());
}

TEST_F(Popups, ALevelLeftAloneIsLostThroughTheReviveCountdown) {
    player.furthestCustom = kPlainLevel;
    startBattle(oneWolf());
    // Nobody shoots, so the wolf first has to walk down and break through; the limit leaves ample
    // time for that.
    until<ReviveLayer>(600);
    // The countdown must still be open after 5.5 seconds and give way to the end panel within 3
    // more.
    wait(5.5f);
    EXPECT_TRUE(has<ReviveLayer>());

    until<EndLayer>(3);
    wait(1);
    screenshot("lost");
    EXPECT_TRUE(isShown("lostLayer/restartBtn"));
    EXPECT_EQ(saved().furthestCustom, kPlainLevel);
}

TEST_F(Popups, APackOfferHoldsTheBattleUntilItIsTaken) {
    startBattle(oneWolf());
    scene().pay(Enum_PayName::GoldGiftPack);
    wait(1);
    EXPECT_TRUE(scene().isPaused());
    press("buyBtn");
    EXPECT_FALSE(scene().isPaused());
    // The copper is read from the running battle, which must see the purchase at once.
    EXPECT_EQ(battle().userInfo.copper, player.copper + 39999);
}

TEST_F(Popups, TheQuizClosesWithAnAnswerOrWithItsBoss) {
    S_CustomDate level = oneWolf();
    // The boss is listed by its id only and has no record in the level, so placeMonster brings it
    // onto the field.
    level.monsterIds.push_back(toInt(Enum_MonsterName::YinJiao));
    startBattle(level);
    BaseMonster* boss = placeMonster(Enum_MonsterName::YinJiao, {240, 650});

    scene().monsterReleaseSkill(Enum_MonsterSkill::Question, boss);
    screenshot("quiz");
    EXPECT_NE(text("Button_1/answer"), text("Button_2/answer"));
    // Empties the list of sounds, so that the check below hears only what the answer plays.
    takeSounds();
    // The button is chosen by its tag and not by its place.
    press(find("Button_1")->getTag() == 1 ? "Button_1" : "Button_2");
    EXPECT_THAT(takeSounds(), testing::Contains(testing::HasSubstr("engine_56")));
    EXPECT_FALSE(has<QuestionLayer>());

    // This second quiz is left unanswered; the death of its boss must close it.
    scene().monsterReleaseSkill(Enum_MonsterSkill::Question, boss);
    scene().BossDead(boss);
    EXPECT_FALSE(has<QuestionLayer>());
}

}  // namespace
}  // namespace peach
