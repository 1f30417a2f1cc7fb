/*
 * Tests the bot that plays battles, first its choice of where to touch on made-up marks, then
 * whole battles in the arena. A battle run by the bot gives true for a win, false for a loss, and
 * no value if time runs out first.
 */
#include "tests/support/ArenaTest.h"
#include "tools/driver/autoplay/Autoplay.h"
#include "tools/driver/autoplay/Ballistics.h"

namespace peach {
namespace {

using enum Enum_MonsterName;
constexpr auto kPlain = Enum_BulletState::Normal;

TEST(Ballistics, LeadsAMovingMark) {
    // The mark covers x from 230 to 250 and moves right at 150 a second. A touch beyond 260
    // therefore aims ahead of it, not at it.
    const std::vector<Mark> marks{{.box = {{230, 640}, {20, 20}}, .velocity = {150, 0}, .worth = 1}};
    const std::optional<Vec2> touch = chooseTouch(kPlain, marks, 0);
    ASSERT_TRUE(touch);
    EXPECT_GT(touch->x, 260);
}

TEST(Ballistics, BanksOffAWallToReachTheWorthierMarkBehindAnother) {
    // The first mark spans x 190 to 290 and hides the second, at 215 to 265, from a straight shot.
    // Its worth of 2 makes the way round by the wall pay.
    const std::vector<Mark> marks{{.box = {{190, 400}, {100, 70}}, .worth = 1},
                                  {.box = {{215, 600}, {50, 70}}, .worth = 2}};
    const std::optional<Vec2> touch = chooseTouch(kPlain, marks, 0);
    ASSERT_TRUE(touch);
    // Compares addresses: the traced shot must end on this very element of the list.
    EXPECT_EQ(traceShot(Aim::at(*touch), kPlain, marks, 0), &marks.back());
    EXPECT_FALSE(chooseTouch(kPlain, {{.box = marks.front().box}}, 0)) << "an obstacle is worth no shot";
}

using Autoplay = ArenaTest;

TEST_F(Autoplay, BeatsGhostsAndBoarsThroughRopeAndMud) {
    enter({.fruits = {Enum_FruitName::Peach, Enum_FruitName::Rambutan},
           .kinds = {YouHun, ZhuTouGuai, YinJiao},
           .column = {{toInt(YouHun), 17, 2},
                      {toInt(ZhuTouGuai), 17, 6},
                      {toInt(ZhuTouGuai), 17, 12},
                      {toInt(YouHun), 22, 14}},
           .isEndless = false});
    gun().setBuff(Enum_GunBuff::Rope);
    gun().setBuff(Enum_GunBuff::Mud);

    EXPECT_EQ(autoplay(*this, 60), true);
    // Fewer than at the start proves that the bot also fired its second fruit.
    EXPECT_LT(battle().userInfo.fruits[Enum_FruitName::Rambutan].count, Arena::kAmmo);
}

TEST_F(Autoplay, TakesNoReviveAndReportsALoss) {
    enter({.kinds = {YouHun}});
    walker(YouHun, {400, 201});
    EXPECT_EQ(autoplay(*this, 60), false);
    // The full number left shows that the bot let the loss stand.
    EXPECT_EQ(battle().reviveLeft, GamingDate::kRevives);
}

TEST_F(Autoplay, GivesUpWhenItsTimeIsOver) {
    enter();
    EXPECT_EQ(autoplay(*this, 5), std::nullopt);
}

}  // namespace
}  // namespace peach
