/*
 * Plays the client against the stub server and checks that scores, boxes and profiles come back as
 * the player left them. The fixture owns the server, so its rankings last through one test, and a
 * test builds them up by playing before it asks. Later checks rely on the state that earlier
 * requests created.
 */
#include "tests/foundation/net/ServerTest.h"
#include "tools/stub-server/StubServer.h"

namespace peach {
namespace {

using enum SocketComm;

class Stub : public ServerTest {
protected:
    Stub() {
        // The server is a member and already runs when this body starts, so its address is known.
        settings().address = server.getAddress();
        user.nickname = "Tester";
    }

    void playTimed(int score) {
        data().setPvpScore(score);
        ASSERT_EQ(ask(PvpScore), SocketResultList::Success);
    }

    void playLevel(int level, int score, int stars) {
        user.currentCustom = level;
        user.customs[level].bestScore = score;
        user.customs[level].stars = stars;
        ASSERT_EQ(ask(LevelScore), SocketResultList::Success);
    }

    // The -1 keeps a missing member apart from a real 0, which several tests expect.
    int number(std::string_view member) const { return answer[member].asInt(-1); }

    StubServer server;
};

TEST_F(Stub, ATimedScoreClimbsTheWeeksRankingAndBecomesLastWeeksRank) {
    ask(PvpList);
    EXPECT_EQ(std::tuple(number("rank"), number("lastrank"), number("count")), std::tuple(13, 0, 10));

    playTimed(130'000);
    // The lower second score must not replace the first, so rank 2 and 130,000 remain. The list
    // counts from 0, so rank 2 is entry 1.
    playTimed(50);
    EXPECT_EQ(std::pair(number("rank"), number("score")), std::pair(2, 130'000));
    EXPECT_EQ(answer["ranklist"][1]["nickname"].asString(), "Tester");

    // The next request replaces the answer, so the week is noted first.
    const int week = number("weeknum");
    server.skipWeek();
    ask(PvpList);
    EXPECT_EQ(std::tuple(number("weeknum"), number("lastrank"), number("score")), std::tuple(week + 1, 2, 0));
    EXPECT_THAT(number("days"), testing::AllOf(testing::Ge(1), testing::Le(7)));
}

TEST_F(Stub, EachLevelHasItsOwnRankingAndItsOwnBox) {
    playLevel(1, 900'000, 3);
    EXPECT_EQ(std::pair(number("rank"), number("reward")), std::pair(1, 0));
    // The reward is claimed for the current level, 1. It changes from 0 to 1 there, while level 2
    // still reports 0.
    EXPECT_EQ(ask(RankReward), SocketResultList::Success);
    playLevel(1, 900'000, 3);
    EXPECT_EQ(number("reward"), 1);

    playLevel(2, 1, 1);
    EXPECT_EQ(std::pair(number("rank"), number("reward")), std::pair(13, 0));

    user.currentCustom = 76;
    EXPECT_EQ(ask(LevelScore), SocketResultList::Refused);
}

TEST_F(Stub, ADeviceThatLostItsProfileGetsItBack) {
    user.furthestCustom = 6;
    user.avatar = 203;
    user.fruits[Enum_FruitName::Pear].level = 2;
    // No login has been answered yet, so one goes first and carries the furthest level and the
    // fruits. The score request itself has neither.
    playLevel(5, 100, 3);

    // Both the save and its .previous copy have to go, or the restart could load the progress from
    // disk.
    for (const char* suffix : {"", ".previous"}) std::filesystem::remove(saveFile(suffix));
    restart();
    settings().address = server.getAddress();
    user = data().getUserInfo();
    // This makes sure that the progress is really lost before the server restores it.
    ASSERT_EQ(user.furthestCustom, 1);
    ask(FirstLink);

    EXPECT_EQ(std::tie(user.nickname, user.avatar, user.furthestCustom), std::tuple("Tester", 203, 6));
    EXPECT_EQ(user.fruits.at(Enum_FruitName::Pear).level, 2);
    EXPECT_EQ(user.custom(5).stars, 3);
}

TEST_F(Stub, APortThatIsTakenIsReported) {
    EXPECT_FALSE(server.getError());
    // The second server asks for the port that the first one holds and reports the failure through
    // getError().
    EXPECT_EQ(StubServer(server.getAddress().port).getError(), std::errc::address_in_use);
}

}  // namespace
}  // namespace peach
