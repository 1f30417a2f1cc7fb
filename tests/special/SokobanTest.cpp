/*
 * Checks the stone puzzle at two levels: the rules of a push as plain functions on cells, then
 * whole games from the map to the end layer. The game tests put their own puzzle into the game's
 * singleton before they start, so that they know where the stones and holes lie. They then shoot,
 * undo or let autoplay finish, and read the stones' cells back.
 */
#include "foundation/data/ReadJson.h"
#include "special/sokoban/GuidePicture.h"
#include "special/sokoban/SokobanMonster.h"
#include "special/sokoban/SokobanVolcano.h"
#include "tests/special/MiniGameTest.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

TEST(Pushing, AStoneStopsAtOtherStonesAndAtTheEdges) {
    struct Case {
        Cell stone;
        Push push;
        bool isHeavy;
        std::vector<Cell> others;
        Cell end;
    };
    using enum Push;
    // A stone covers two by two cells, and a push moves it two cells, or four if heavy. So a stone
    // at {8, 5} leaves the way from {6, 3} free, while one at {7, 5} overlaps it and stops even
    // the first step. A push may also end halfway: from {6, 15} a heavy one gets only to {6, 16},
    // the last cell that fits.
    const Case cases[]{
        {{6, 3}, Forward, false, {{8, 5}}, {6, 5}}, {{6, 3}, Forward, true, {}, {6, 7}},
        {{6, 3}, Forward, true, {{7, 5}}, {6, 3}},  {{6, 3}, Forward, true, {{6, 7}}, {6, 5}},
        {{6, 15}, Forward, true, {}, {6, 16}},      {{13, 3}, Right, false, {}, {14, 3}},
        {{6, 3}, Right, true, {{10, 3}}, {8, 3}},   {{6, 3}, Left, false, {{4, 3}}, {6, 3}},
        {{3, 3}, Left, true, {{1, 5}}, {0, 3}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pushStone(each.stone, each.push, each.isHeavy, each.others), each.end) << "case " << &each - cases;
    }
}

TEST(Pushing, ACornerHitPushesForwardAndOneFromAboveSideways) {
    // Equal parts count as forward. Sideways wins as soon as x is the larger, and a hit straight
    // down, with no sideways part, goes left.
    EXPECT_EQ(pushAlong(Vec2{1, 1}.normalized()), Push::Forward);
    EXPECT_EQ(pushAlong(Vec2{1, 0.8f}.normalized()), Push::Right);
    EXPECT_EQ(pushAlong({0, -1}), Push::Left);
}

class Sokoban : public MiniGameTest {
protected:
    static constexpr int kLevel = SokobanGamingDate::kLevel;
    static constexpr Vec2 kStraightUp{240, 500};

    static SokobanGamingDate& game() { return SokobanGamingDate::getInstance(); }

    // The list holds this puzzle alone, so no other can come up. Both it and the stars have to be
    // set before `start`, which hands the profile over and enters the game.
    void play(const S_Sokoban& puzzle) {
        game().puzzles = {puzzle};
        player.customs[kLevel].stars = kMaxStars;
        start(kLevel);
    }

    // The cast is unchecked: it relies on the hole's last child being its armature. The movement
    // is "volcano_1" while the hole is open and "volcano_2" once it is covered.
    static std::string_view lookOfHole() {
        return static_cast<Armature&>(*game().holes.front()->getChildren().back()).getMovement();
    }

    /// A stone straight ahead, one push from its hole, and another that keeps the game going.
    const S_Sokoban twoStones{.fruitNum = 3, .stones = {{1, 5, 7}, {2, 13, 1}}, .holes = {{1, 7, 7}, {2, 15, 1}}};
};

TEST_F(Sokoban, TheFirstVisitIsExplainedAndItsBoardIsWonWithTheFewestShotsOfAnyPuzzle) {
    const auto puzzles = ReadJson::getInstance().readSokoban();
    ASSERT_GE(puzzles.size(), 8u);
    game().puzzles = {std::ranges::min(puzzles, {}, &S_Sokoban::fruitNum)};
    // `start` would tap the guide away, so this test leaves the map by itself and can watch the
    // countdown wait behind the guide.
    leaveMapFor(kLevel);
    until<GuidePicture>();
    tap(screen::kCentre);
    wait(10);
    EXPECT_TRUE(has<GuidePicture>() && has<Countdown>());
    EXPECT_FALSE(data().getGuideInfo().flag712);
    EXPECT_EQ(game().stones.front()->getCell(), (Cell{6, 3}));

    EXPECT_EQ(autoplay(*this, 70), true);
    EXPECT_EQ(saved().furthestCustom, kLevel + 1);
}

TEST_F(Sokoban, AnUndoFreesTheStoneAndOpensItsHoleAgain) {
    play(twoStones);
    SokobanMonster& stone = *game().stones.front();
    shootAt(kStraightUp);
    until([&] { return stone.isCovered(); });
    EXPECT_EQ(lookOfHole(), "volcano_2");
    // This shot must not move the covered stone. The undo below therefore has to take back the
    // earlier push, from {7, 7} to {7, 5}.
    shootAt(kStraightUp);
    wait(1);
    EXPECT_EQ(stone.getCell(), (Cell{7, 7}));

    press("backStep");
    EXPECT_FALSE(stone.isCovered());
    EXPECT_EQ(stone.getHitBox(), (Cell{7, 5}.box()));
    EXPECT_EQ(lookOfHole(), "volcano_1");
    EXPECT_FALSE(find("backStep")->isTouchEnabled());
}

TEST_F(Sokoban, AnUndoStopsAGlide) {
    play(twoStones);
    SokobanMonster& stone = *game().stones.front();
    const Vec2 before = stone.getPosition();
    tap(kStraightUp);
    // Returns as soon as the stone has moved at all, so the undo comes in mid-glide. The second's
    // wait after it would reveal a glide that went on.
    until([&] { return stone.getPosition() != before; });
    press("backStep");
    wait(1);
    EXPECT_EQ(stone.getPosition(), before);
}

TEST_F(Sokoban, NoFruitIsOfferedWhileTheLastPushMayWin) {
    play({.fruitNum = 1, .stones = {twoStones.stones.front()}, .holes = {twoStones.holes.front()}});
    tap(kStraightUp);
    until([] { return game().stones.front()->isGliding(); });
    // The only fruit is spent by now, and a tap without fruit normally brings the offer. Here the
    // stone is still gliding to the last hole, so the win has to come instead.
    tap(kStraightUp);
    EXPECT_TRUE(until<SpecialEndLayer>()->isWin());
}

TEST_F(Sokoban, ShotsCanBeBoughtAndRefusingTimeLoses) {
    player.gold = 20;
    play(twoStones);
    // Held for 1.6 s, the shot is a heavy push: four cells, from {7, 5} to {7, 9}, with the hole
    // at {7, 7}.
    shootAt(kStraightUp, 1.6f);
    wait(1);
    EXPECT_EQ(game().stones.front()->getCell(), (Cell{7, 9})) << "a charged shot takes it past its hole";
    shootAt(kStraightUp);
    shootAt(kStraightUp);
    wait(2);
    // The charged shot and the two after it have used up the three fruits, so this tap opens the
    // offer.
    tap(kStraightUp);
    answerOffer("confirm");
    EXPECT_EQ(text("fruitNumBorder/num"), "5");
    EXPECT_EQ(autoplay(*this, 70), false);
}

class ShippedPuzzle : public Sokoban, public testing::WithParamInterface<int> {};

TEST_P(ShippedPuzzle, IsWonWithinItsShotsAndTime) {
    play(ReadJson::getInstance().readSokoban().at(GetParam()));
    EXPECT_EQ(autoplay(*this, 70), true);
}

// The range excludes its end, so this plays puzzles 0 to 7. `at` throws if the shipped list is
// shorter.
INSTANTIATE_TEST_SUITE_P(Each, ShippedPuzzle, testing::Range(0, 8));

}  // namespace

}  // namespace peach
