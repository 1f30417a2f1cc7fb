/*
 * Ends battles on purpose and follows what comes after: the result panel, its count-up, the
 * leaderboards, the rewards and the dialogs for failed requests. The fixture brings a level or a
 * timed game to a known score and, where a test needs it, points the game at a stub server that
 * the test can take away again. Tests that use the server call goOnline() before the battle ends.
 * From there they press buttons and compare the save with player, the profile the battle began
 * with.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "battle/popups/EndLayer.h"
#include "battle/popups/RankingRiseLayer.h"
#include "battle/scene/GameScene.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/leaderboards/PvpListLayer.h"
#include "meta/leaderboards/RankListLayer.h"
#include "meta/mainmenu/MainScene.h"
#include "platform/core/Random.h"
#include "platform/nodes/ParticleSystem.h"
#include "tests/support/BattleTest.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Holds the stub server for the length of a test and the helpers that lead to a finished battle.
// Without goOnline() no server is started.
class Result : public BattleTest {
protected:
    void goOnline() {
        ServerSettings::getInstance().address = server.emplace().getAddress();
        data().setLinkState(true);
    }

    /// Wins with two stars of three, and a score among the server's best ten.
    void winLevel() {
        // The level is worth 3000, and with the multiple of 1.5 and a whole fence at 2 that gives
        // the 9000 the tests expect. No shot is fired, so the combo of 50 stays open and the third
        // star with it.
        S_CustomDate level = levelOf({{toInt(Enum_MonsterName::LangYao), 17, 8}});
        level.totalScore = 3000;
        level.tasks.push_back({Enum_CustomTask::FenceFullHp});
        level.tasks.push_back({Enum_CustomTask::Combo, 0, 50});
        // The level played is also the furthest one reached, so winning it opens the next.
        player.furthestCustom = kPlainLevel;
        startBattle(level);
        battle().gameInfo.copper = 250;
        scene().gameIsEnd(true);
        until<EndLayer>();
    }

    void endTimedGame(int score) {
        startTimedGame();
        // The score is written in directly, so no monster has to be killed for it.
        battle().gameInfo.baseScore = score;
        scene().gameIsEnd(false);
        until<EndLayer>();
    }

    void untilButtons() {
        // The buttons are not there when the panel first appears, so this wait has to come before
        // a press on it.
        until([] { return findShownWidget("restartBtn") != nullptr; });
    }

    void answerDialog(const std::string& message, std::string_view button) {
        until<ShowTipsLayer>();
        wait(1);
        EXPECT_THAT(shownTexts(), Contains(HasSubstr(message)));
        press(button);
    }

    // The same button leads to different boards, RankListLayer after a level and PvpListLayer
    // after a timed game, so the caller names the one to wait for.
    template <class Board>
    void openLeaderboard() {
        press("rankListBtn");
        until<Board>();
        wait(1);
    }

    // Optional so that reset() can shut the server down in the middle of a test while the game
    // still holds its address.
    std::optional<StubServer> server;
};

TEST_F(Result, AWinIsCountedUpAndSavedAndOpensTheNextLevel) {
    winLevel();
    EXPECT_FALSE(isShown("winLayer/returnBtn"));
    untilButtons();
    screenshot("win");
    EXPECT_EQ(text("winLayer/score"), "9000");
    EXPECT_EQ(text("winLayer/addCopperLabel"), "250");
    EXPECT_TRUE(isShown("starBG1/star"));
    EXPECT_FALSE(isShown("starBG2/star"));

    press("winLayer/returnBtn");
    until<GameEndLoadingScene>();
    // After the restart the checks read what was kept, not what the finished battle still had in
    // hand.
    restart();
    EXPECT_EQ(saved().custom(kPlainLevel).stars, 2);
    EXPECT_EQ(saved().custom(kPlainLevel).bestScore, 9000);
    EXPECT_EQ(saved().furthestCustom, kPlainLevel + 1);
    // Two new stars pay 1 + 2 power.
    EXPECT_EQ(saved().power, player.power + 3);
}

TEST_F(Result, TheFireworksDrawWhereTheyAllBurstAsTheyBegin) {
    winLevel();
    constexpr std::int64_t kSeed = 29;
    constexpr int kRockets = 30;
    // Seeding twice with the same number lets the test draw the places first and then watch the
    // game draw the same ones. The loop has to keep the game's order, x before y for each rocket.
    seedRandom(kSeed);
    std::vector<Vec2> places;
    for (int rocket = 0; rocket < kRockets; ++rocket) {
        // The offset runs from -200 to 200 around x 240 and is cut to a whole number: a draw of
        // 0.3 gives -80, so x is 160.
        const float x = std::trunc(randomUnit() * 400 - 200);
        places.push_back({240 + x, 600 + std::trunc(randomUnit() * 300 - 150)});
    }
    // This is the draw that follows the 60 for thirty rockets. If the game gives the same number
    // once its first rocket is up, it has drawn all the places in advance and nothing else.
    const int next = randomNumber();

    seedRandom(kSeed);
    const auto rockets = [] {
        std::vector<Vec2> launched;
        for (const ParticleSystem* sparks : findAll<ParticleSystem>()) {
            // Particle systems under other parents are left out, so the list holds the panel's own
            // rockets.
            if (sparks->getParent()->getName() == "winLayer") launched.push_back(sparks->getPosition());
        }
        return launched;
    };
    until([&] { return !rockets().empty(); }, 5);
    EXPECT_EQ(randomNumber(), next) << "the draws after the first wave";
    wait(4);
    EXPECT_EQ(rockets(), places);
}

TEST_F(Result, OnlyTheWonPanelGrowsIn) {
    const struct {
        bool isTimed;
        bool isWin;
        std::string_view panel;
        bool growsIn;
    } kCases[] = {
        {false, true, "winLayer", true}, {false, false, "lostLayer", false}, {true, false, "rankLostLayer", false}};
    for (const auto& [isTimed, isWin, panel, growsIn] : kCases) {
        isTimed ? startTimedGame() : startBattle(levelOf({{toInt(Enum_MonsterName::LangYao), 17, 8}}));
        scene().gameIsEnd(isWin);
        until<EndLayer>();
        // The scale is read at once, after a tenth of a second and when the buttons are up. A
        // panel that does not grow must be at full size from the first reading on.
        const Widget& shown = *find(panel);
        ASSERT_TRUE(shown.isVisibleWithAncestors()) << panel;
        EXPECT_EQ(shown.getScale().x < 1, growsIn) << panel;
        wait(0.1f);
        EXPECT_EQ(shown.getScale().x < 1, growsIn) << panel;
        untilButtons();
        EXPECT_EQ(shown.getScale(), (Vec2{1, 1})) << panel;
    }
}

TEST_F(Result, VipTakenOnTheWonPanelShowsAtOnce) {
    winLevel();
    untilButtons();
    press("buyVip");
    wait(1);
    press("buyBtn");
    EXPECT_EQ(picture("winLayer/vipInfo"), "FruitUI/end/vipInfo2.png");
    EXPECT_TRUE(saved().vip);
}

TEST_F(Result, ALevelsGiftAndRewardBoxComeOnce) {
    goOnline();
    winLevel();
    untilButtons();
    openLeaderboard<RankListLayer>();
    screenshot("levelRankingTip");
    // Opening the board for the first time gives 100 copper. The flag rankBox then stays set until
    // the box is opened.
    EXPECT_EQ(saved().copper, player.copper + 100);
    EXPECT_EQ(text("item5/nickname"), saved().nickname);
    press("confirm");

    EXPECT_TRUE(saved().custom(kPlainLevel).rankBox);
    press("goldBox");
    wait(2);
    screenshot("levelRankingBox");
    EXPECT_FALSE(saved().custom(kPlainLevel).rankBox);

    // Noted after the box has paid, so that a second gift or a second box would show as a
    // difference.
    const int copper = saved().copper;
    press("Panel_29/returnBtn");
    openLeaderboard<RankListLayer>();
    EXPECT_FALSE(find("goldBox")->isTouchEnabled());
    EXPECT_EQ(saved().copper, copper);
}

TEST_F(Result, WithTheServerGoneEveryRequestEndsInADialogAndNothingIsLost) {
    goOnline();
    winLevel();
    untilButtons();
    openLeaderboard<RankListLayer>();
    press("confirm");
    server.reset();

    press("goldBox");
    // Confirming tries again and brings up the same dialog, since the server is still gone;
    // cancelling gives up. The box must remain to be claimed later.
    answerDialog("Can't reach", "confirm");
    answerDialog("Can't reach", "cancel");
    EXPECT_TRUE(saved().custom(kPlainLevel).rankBox);
    press("Panel_29/returnBtn");
    press("rankListBtn");
    answerDialog("Can't reach", "confirm");
    EXPECT_TRUE(isShown("winLayer/returnBtn"));
}

TEST_F(Result, AScoreThatWasNotSentCanBeSentAgainAndARejectedOneIsReported) {
    goOnline();
    // The link state stays on while nobody answers at the address, so the score sent at the win
    // fails.
    server.reset();
    winLevel();
    answerDialog("not sent", "confirm");

    // Answers every request with the same refusing status, whatever was asked.
    const LoopbackServer strict([](const Connection& client) {
        client.readRequest();
        client.send(R"({"status":1005}ABCDEFGH)");
    });
    ServerSettings::getInstance().address = strict.getAddress();
    answerDialog("did not", "confirm");
    untilButtons();
    // A refused score is not entered as the level's best.
    EXPECT_EQ(battle().userInfo.custom(kPlainLevel).bestScore, 0);
}

TEST_F(Result, ATimedScoreRisesInTheRankingAndEarnsItsWeeklyRewardOnce) {
    goOnline();
    // The old rank from which the rise is shown; it has to be set before the battle starts.
    player.pvpRank = 12;
    endTimedGame(90'000);
    untilButtons();
    wait(3);
    screenshot("rankRise");
    EXPECT_EQ(text("item2/rank"), "12");
    EXPECT_EQ(text("item1/rank"), "4");
    press("Panel_29/returnBtn");
    screenshot("timed");
    EXPECT_TRUE(isShown("record"));

    press("rankLostLayer/menu");
    screenshot("breakdown");
    EXPECT_EQ(text("monsterScore"), "90000");
    tap(centreOnScreen(*find("rankLostLayer/returnBtn")));
    EXPECT_FALSE(isShown("monsterScore"));

    // The score earned rank 4, and that rank is worth 1000 copper once the week is over.
    server->skipWeek();
    openLeaderboard<PvpListLayer>();
    screenshot("weeklyReward");
    EXPECT_FALSE(isShown("startGameBtn"));
    press("confirm");
    press("rewardList");
    screenshot("weeklyPrizes");
    press("rewardListLayer/returnBtn");
    press("Panel_101/returnBtn");

    // The board is opened a second time so that a reward paid twice would show as 2000 copper.
    openLeaderboard<PvpListLayer>();
    screenshot("weekRanking");
    EXPECT_EQ(saved().copper, player.copper + 1000);
    EXPECT_EQ(saved().gold, player.gold + 20);
}

TEST_F(Result, ARiseInTheRankingStillShowsOnceTheHelpHasLedIntoTheTimedMode) {
    goOnline();
    open(make<MainScene>());
    press("set");
    wait(0.5f);
    press("help");
    press("timeLimitButton");
    until<SelectFruitScene>();

    player.pvpRank = 12;
    endTimedGame(90'000);
    untilButtons();
    EXPECT_TRUE(has<RankingRiseLayer>());
}

// No earlier rank is set here, so there is nothing to rise from.
TEST_F(Result, AFirstRankIsNoRise) {
    goOnline();
    endTimedGame(90'000);
    untilButtons();
    EXPECT_FALSE(has<RankingRiseLayer>());
}

TEST_F(Result, TheLeaderboardsShowWhatAHostileReplyHasAndKeepItInItsRows) {
    // The count promises two billion rows, but the list has three entries and the first is a bare
    // number. The two objects become rows, even the one that has nothing but a negative rank.
    const Json data = Json::parse(R"({"count":2000000000, "days":99, "lastrank":-3, "weeknum":5, "ranklist":[7,
        {"rank":1, "avatar":150, "score":2147483647, "nickname":"%s\n\n)" +
                                  std::string(5000, 'W') + R"("}, {"rank":-8}]})");
    open(make<PvpListLayer>())->initPvpList(data, player);
    screenshot("hostileRanking");
    EXPECT_TRUE(isShown("item2"));
    EXPECT_FALSE(isShown("item3"));
    // 99 days are shown as 7.
    EXPECT_EQ(picture("getRewardDay"), "FruitUI/rankList/rankNum7.png");
    EXPECT_EQ(player.rewardedWeek, 0);
    EXPECT_LT(find("item1/nickname")->getSize().width, 130);
    EXPECT_LT(find("item1/nickname")->getSize().height, 36);

    open(make<RankListLayer>())->initRankList(data, 0, player);
    // Avatar 150 does not exist, so the default picture stands in.
    EXPECT_EQ(picture("item1/icon"), avatars::picture(avatars::kDefault));
    EXPECT_FALSE(isShown("item2/player"));

    // A list that is a text instead of an array gives no rows, whatever the count says.
    open(make<PvpListLayer>())->initPvpList(Json::parse(R"({"count":3, "ranklist":"none"})"), player);
    EXPECT_FALSE(isShown("item1"));
}

}  // namespace
}  // namespace peach
