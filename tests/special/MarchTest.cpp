/*
 * Drives the bowling and colour-matching games through their shared march of monsters, and then
 * the frame around them: offers, pausing, the win and its reward. Tests first write rules and a
 * chapter of their own into the games' singletons and then call start(), which plays what it finds
 * there. After that they act by touch and simulated time, and read the result from the singletons,
 * the labels on screen and the saved data. Most formations are small and placed either in the line
 * of a straight shot or beside it, so that the outcome is known beforehand.
 */
#include <gmock/gmock.h>

#include "battle/field/Field.h"
#include "foundation/data/ReadJson.h"
#include "foundation/net/ServerSettings.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/offers/VipInfoLayer.h"
#include "platform/scene/Stage.h"
#include "special/bobble/BobbleGunLayer.h"
#include "special/bobble/BobbleMonster.h"
#include "special/bowling/BowlingGamingDate.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialMonsterLayer.h"
#include "special/common/SpecialPauseLayer.h"
#include "tests/special/MiniGameTest.h"
#include "tools/driver/autoplay/Autoplay.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

constexpr int kBowling = special_level::kBowling;
constexpr int kBobble = special_level::kBobble;

// Above the launcher, and well beside the line of a shot that flies straight up.
constexpr int kMiddle = 0;
constexpr int kAside = 3;

// Ranks are 2 apart, beginning at 17, so rank 0 gives 17 and rank 5 gives 27. Monsters of one
// column thus follow each other in order of rank.
S_CustomMoster at(Enum_MonsterName kind, int rank, int col = kMiddle) {
    return {toInt(kind), 17 + 2 * rank, col};
}

BowlingGamingDate& bowling() {
    return BowlingGamingDate::getInstance();
}

BobbleGamingDate& bobble() {
    return BobbleGamingDate::getInstance();
}

class March : public MiniGameTest {
protected:
    void startBowling(std::vector<S_CustomMoster> monsters, std::vector<S_CustomBarrier> barriers = {}) {
        // A single chapter leaves the game no choice of formation. It must be in place before
        // start().
        bowling().chapters = {{0, 0, 0, std::move(monsters), std::move(barriers), {}}};
        start(kBowling);
    }

    void startBobble(std::vector<S_CustomMoster> monsters, std::vector<int> colours) {
        bobble().chapters = {{{0, 0, 0, std::move(monsters), {}, {}}, std::move(colours)}};
        start(kBobble);
    }

    /// Wastes the only shot of a game of bowling, and asks for another.
    void runOutOfFruit() {
        bowling().rules.fruitNum = 1;
        // The monster stands aside, so the straight shot misses and the game is neither won nor
        // lost by it.
        startBowling({at(LangYao, 0, kAside)});
        shootAt(field::kCentre);
        wait(1);
        // With no fruit left, a touch that would aim brings up the offer instead.
        tap(field::kCentre);
    }

    void winAtOnce() {
        bowling().rules.monsterNum = 1;
        startBowling({at(LangYao, 0)});
        // Gives the monster time to come into the field, where the shot can reach it.
        wait(2);
        shootAt(field::kCentre);
    }
};

class Chapter : public March, public testing::WithParamInterface<int> {};
// The end of the range is not included: these are chapters 0 to 9.
INSTANTIATE_TEST_SUITE_P(Shipped, Chapter, testing::Range(0, 10));

TEST_P(Chapter, OfBowlingCanBeWonWithoutAnOffer) {
    bowling().chapters = {ReadJson::getInstance().readBowling().at(GetParam())};
    start(kBowling);
    EXPECT_EQ(autoplay(*this), true) << text("monsterNumBorder/num") << " kills short";
    EXPECT_EQ(saved().custom(kBowling).bestScore, 10'000);
}

TEST_P(Chapter, OfColourMatchingCanBeWonWithoutAnOffer) {
    // The colours are dealt by chance, and now and then a deal is too poor for the bot.
    constexpr int kDeals = 3;
    for (int deal = 0; deal < kDeals; ++deal) {
        restart(1);
        bobble().chapters = {ReadJson::getInstance().readBobble().at(GetParam())};
        start(kBobble);
        // A win ends the loop. After three poor deals the expectation below fails, as no score has
        // been saved.
        if (autoplay(*this) == true) break;
    }
    EXPECT_EQ(saved().custom(kBobble).bestScore, 30'000);
}

TEST_F(March, ABowlPiercesItsLineAndOnlyAChargedOneEarnsABean) {
    // Three stand in the line of the first shot, one beside it, and one so far behind that it is
    // left for the second shot.
    startBowling({at(LangYao, 0), at(DaoLang, 1), at(LangYao, 2), at(LangYao, 0, kAside), at(LangYao, 5)});
    wait(4);
    shootAt(field::kCentre, 1.6f);
    wait(1);
    // Three kills bring the counter from 35 to 32 and make a combo of 3, so the monster beside the
    // line was spared.
    EXPECT_EQ(text("monsterNumBorder/num"), "32");
    EXPECT_EQ(text("comboNum"), "3");
    EXPECT_EQ(bowling().gun->getBeans(), 1);

    wait(5);
    shootAt(field::kCentre);
    wait(1);
    EXPECT_EQ(text("monsterNumBorder/num"), "31");
    EXPECT_EQ(text("fruitNumBorder/num"), "13");
    // The second shot kills as well, but it was not charged, so the bean count stays at 1.
    EXPECT_EQ(bowling().gun->getBeans(), 1);
}

TEST_F(March, AMonsterBehindABarrierIsSafeWalksRoundItAndBreaksThrough) {
    startBowling({at(LangYao, 0, 8)}, {{1, 8, 8}});
    wait(2);
    shootAt(field::kCentre);
    // The shot before this has left the monster alive behind its barrier. It still has to walk
    // round and reach the fence, which takes far longer than the usual wait.
    until([] { return bowling().fences.size() < field::kFenceSections; }, 60);
    EXPECT_LT(bowling().fieldMonsters.at(0)->getX(), 170);

    EXPECT_FALSE(until<SpecialEndLayer>()->isWin());
    // A loss does not open the next level.
    EXPECT_EQ(saved().furthestCustom, kBowling);
    // The buttons of the end layer come up later than the layer itself.
    until([] { return findShownWidget("restartBtn") != nullptr; });
    press("returnBtn");
    until<SelectCustom>();
}

TEST_F(March, AFruitKillsOnlyTheFirstMonsterAndOnlyOfItsColour) {
    startBobble({at(LangYao, 0), at(LangYao, 1), at(LangYao, 2)}, {1, 3, 1});
    wait(5);
    for (int shot = 0; shot < 7 && !bobble().fieldMonsters.empty(); ++shot) {
        const std::size_t before = bobble().fieldMonsters.size();
        // Read before the shot, which uses up the loaded fruit. `matches` counts as 1 or 0 below,
        // so a fruit of the wrong colour must leave the number of monsters as it was.
        const bool matches = find<BobbleGunLayer>()->getLoadedColour() == colourOf(*bobble().fieldMonsters.front());
        shootAt(field::kCentre);
        wait(0.6f);
        EXPECT_EQ(bobble().fieldMonsters.size(), before - matches);
    }
    // The counter starts at 28. Without this check, seven shots that never matched would pass the
    // loop unnoticed.
    EXPECT_NE(text("monsterNumBorder/num"), "28");
}

TEST_F(March, TheDrumAndTheWindPatrolAndASlimeCountsWhenItExplodes) {
    startBobble({at(ZhanGuNiuMo, 0), at(ZuanFeng, 0), at(XiaoRuan, 0, kAside), at(LangYao, 8, 14)}, {1, 2, 3, 4});
    // Nobody shoots in this test, so whatever happens to the monsters is their own doing.
    wait(25);
    EXPECT_NEAR(bobble().fieldMonsters.at(0)->getY(), field::kTop, 4);
    EXPECT_NEAR(bobble().fieldMonsters.at(1)->getY(), field::kLowerBandTop, 2);
    // The slime has exploded without being hit, and still takes the counter from 28 to 27.
    EXPECT_EQ(text("monsterNumBorder/num"), "27");
    EXPECT_EQ(bobble().colourCounts.at(Enum_Color::Blue), 1);
    EXPECT_FALSE(until<SpecialEndLayer>(90)->isWin());
}

TEST(ColourDraw, EndsWithAColourWhateverIsLeft) {
    using enum Enum_Color;
    const auto isPurple = [](Enum_Color colour) { return colour == Purple; };
    // The draw is random, so it is repeated. With nothing left, or only a colour that the
    // condition rejects, it falls back on three colours; in the third case purple is the one
    // colour that is both left and accepted.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_THAT(drawColour({}, isPurple), testing::AnyOf(Yellow, Green, Blue));
        EXPECT_THAT(drawColour({{Red, 1}}, isPurple), testing::AnyOf(Yellow, Green, Blue));
        EXPECT_EQ(drawColour({{Yellow, 1}, {Red, 0}, {Purple, 2}}, isPurple), Purple);
    }
}

// The frame that all the mini-games share.

TEST_F(March, ABurstEndsWithTheLastFruitAndNotTheGame) {
    bowling().rules.fruitNum = 3;
    startBowling({at(LangYao, 0, kAside)});
    // Full beans let a tap on the launcher begin the burst. With three fruits it runs dry early,
    // and the gun has to come to rest instead of waiting for more.
    for (int bean = 0; bean < kFullBeans; ++bean) bowling().gun->addBeans();
    tap(field::kLauncher);
    shootAt(field::kCentre);
    wait(2);
    EXPECT_EQ(text("fruitNumBorder/num"), "0");
    EXPECT_EQ(bowling().gun->getState(), Enum_GunState::Idle);
    EXPECT_FALSE(bowling().scene->hasEnded());
}

TEST_F(March, MoreFruitCostsTwentyGold) {
    player.gold = 20;
    runOutOfFruit();
    answerOffer("confirm");
    EXPECT_EQ(saved().gold, 0);
    shootAt(field::kCentre);
    // The purchase brings 5 fruits, and the shot just fired leaves 4.
    EXPECT_EQ(text("fruitNumBorder/num"), "4");
}

TEST_F(March, APlayerShortOfGoldIsOfferedThePackAndLosesWithoutIt) {
    // One short of the price, so confirming leads to the pack, and the gold must remain untouched
    // when that is declined.
    player.gold = 19;
    runOutOfFruit();
    answerOffer("confirm");
    until<LuxuryLayer>();
    wait(1);
    press("returnBtn");
    EXPECT_FALSE(until<SpecialEndLayer>()->isWin());
    EXPECT_EQ(saved().gold, 19);
}

TEST_F(March, AnOfferThatInterruptsAnAimLeavesTheControlsWorking) {
    player.gold = 20;
    startBowling({at(LangYao, 0, kAside)});
    down(field::kCentre);
    // Opens the offer directly while the finger is down. The release that follows comes under the
    // dialog, and a touch that stayed captured would keep the stop button from working.
    bowling().scene->pay(Enum_PayName::AddFruit);
    up(field::kCentre);
    answerOffer("confirm");
    press("stop");
    EXPECT_TRUE(has<SpecialPauseLayer>());
}

TEST_F(March, TheHudPlaysOnWhileMoreFruitIsOfferedAndAfterTheEnd) {
    runOutOfFruit();
    until<DialogBox>();
    const auto* hud = find<SpecialIconLayer>();
    EXPECT_FALSE(hud->isPaused());
    EXPECT_TRUE(bowling().monsterLayer->isPaused());

    // The question pauses the game on top of the offer. Cancelling it has to restore what it
    // found, a running HUD and a halted formation, and not simply resume both.
    back();
    answer("cancel");
    EXPECT_FALSE(hud->isPaused()) << "the back key's question gives back what it took";
    EXPECT_TRUE(bowling().monsterLayer->isPaused());

    answerOffer("cancel");
    until<SpecialEndLayer>();
    EXPECT_FALSE(hud->isPaused());
}

TEST_F(March, PausingHoldsTheFormationAndRestartingLeadsToTheTrials) {
    startBowling({at(LangYao, 0)});
    wait(2);
    press("stop");
    const Ref<MarchingMonster> wolf = bowling().fieldMonsters.at(0);
    const float heldAt = wolf->getY();
    wait(2);
    EXPECT_EQ(wolf->getY(), heldAt);
    EXPECT_EQ(picture("pauseInfo"), "FruitUI/selectCustoms/specialCustom/info_27.png");

    press("continue");
    wait(1);
    // The formation walks down 30 units in the second after the pause, going on from where it was
    // held.
    EXPECT_NEAR(wolf->getY(), heldAt - 30, 2);
    press("stop");
    press("reStart");
    until<SelectCustom>();
    EXPECT_TRUE(isShown("trialBtn1"));
    // The monsters belong to a singleton that outlives the scene, so leaving the game has to clear
    // them.
    EXPECT_TRUE(bowling().fieldMonsters.empty());
}

TEST_F(March, AWinRaisesTheFruitOpensTheNextLevelAndBringsABox) {
    for (auto& [name, fruit] : player.fruits) fruit.level = 2;
    winAtOnce();
    until<RewardBoxPanel>();
    const S_UserInfo after = saved();
    EXPECT_EQ(after.fruits.at(after.trialFruit).level, 3);
    EXPECT_EQ(after.custom(kBowling).stars, 3);
    EXPECT_EQ(after.furthestCustom, kBowling + 1);
    EXPECT_EQ(after.freeTrialTimes, 1);

    // The first tap and the second each deal with a part of the reward, and the buttons beneath
    // stay hidden meanwhile.
    tap(screen::kCentre);
    EXPECT_FALSE(isShown("winLayer/returnBtn"));
    tap(screen::kCentre);
    EXPECT_FALSE(isShown("winLayer/rankListBtn"));
    press("returnBtn");
    until<SelectCustom>();
}

TEST_F(March, TheStarThatTheWinAddsDropsInAndTheScreenJoltsAsItLands) {
    // From level 2 the win adds the third star, which is the one watched below.
    for (auto& [name, fruit] : player.fruits) fruit.level = 2;
    winAtOnce();
    until<RewardBoxPanel>();
    const Widget* star = find("starBG3/star");
    const Node* screen = Stage::getInstance().getRunningScene();
    std::optional<float> shown;
    std::optional<float> landed;
    std::optional<float> jolted;
    // Steps frame by frame for up to a second and notes when each thing is first seen. The star's
    // scale is looked at only once it is visible, because a hidden star could already have a scale
    // of 1 or less.
    for (int frame = 1; frame <= kFramesPerSecond && !jolted; ++frame) {
        frames(1);
        const float seconds = static_cast<float>(frame) / kFramesPerSecond;
        if (!shown && star->isVisible()) shown = seconds;
        if (shown && !landed && star->getScale().x <= 1) landed = seconds;
        if (!jolted && screen->getY() != 0) jolted = seconds;
    }
    screenshot("late-star");
    // Something that never happened counts as 0 and so fails the comparison.
    EXPECT_NEAR(shown.value_or(0), 0.3f, 2 * kFrameSeconds);
    EXPECT_NEAR(landed.value_or(0), 0.5f, 2 * kFrameSeconds);
    EXPECT_NEAR(jolted.value_or(0), 0.5f, 2 * kFrameSeconds);
}

TEST_F(March, TheVipCornerStandsUnderTheBadgeAndShrinksUnderTheFinger) {
    winAtOnce();
    until<RewardBoxPanel>();
    tap(screen::kCentre);
    tap(screen::kCentre);
    until([] { return findShownWidget("restartBtn") != nullptr; });

    const auto armatures = findAll<Armature>();
    // The corner is an armature apart from the button, and is recognised by the movement it plays.
    const auto corner =
        std::ranges::find_if(armatures, [](const Armature* armature) { return armature->getMovement() == "vip"; });
    ASSERT_NE(corner, armatures.end());
    EXPECT_EQ((*corner)->getPosition(), (Vec2{130, 355}));
    EXPECT_FLOAT_EQ((*corner)->getScale().x, 0.6f);
    screenshot("vip-corner");

    const Vec2 button = centreOnScreen(*find("buyVip"));
    down(button);
    screenshot("vip-pressed");
    // Held down, it shrinks to 0.85 of its size: 0.6 * 0.85 = 0.51. The release sets it to 0.5 and
    // opens the VIP layer.
    EXPECT_FLOAT_EQ((*corner)->getScale().x, 0.51f);
    up(button);
    EXPECT_FLOAT_EQ((*corner)->getScale().x, 0.5f);
    EXPECT_TRUE(has<VipInfoLayer>());
}

TEST_F(March, TheScoreIsSubmittedWhenTheLinkIsUp) {
    const StubServer server;
    // The address and the link state have to be set before the win, which is when the score is
    // sent. The stub server lives until the end of the test to answer it.
    ServerSettings::getInstance().address = server.getAddress();
    data().setLinkState(true);
    winAtOnce();
    until<RewardBoxPanel>();
    EXPECT_TRUE(saved().custom(kBowling).rankBox);
}

}  // namespace
}  // namespace peach
