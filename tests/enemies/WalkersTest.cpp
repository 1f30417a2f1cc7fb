/*
 * Checks how monsters that walk down the field move, flinch, charge and leave. Most tests set a
 * walker at a known height, and since y shrinks towards the fence, a smaller y means that it has
 * moved on and an equal y that it was held up.
 */
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;
using Walkers = ArenaTest;

TEST_F(Walkers, AHitStaggersTheWolfButNotTheBoar) {
    enter({.kinds = {LangYao, ZhuTouGuai}});
    const auto wolf = walker(LangYao, {100, 600});
    const auto boar = walker(ZhuTouGuai, {300, 600});
    strike(wolf, 1);
    strike(boar, 1);
    wait(0.1f);
    EXPECT_EQ(wolf->getY(), 600);
    EXPECT_LT(boar->getY(), 600);

    wait(1.5f);
    EXPECT_LT(wolf->getY(), 600);
    EXPECT_EQ(boar->getBody()->getColor(), colors::kWhite);
}

TEST_F(Walkers, ASecondHitStartsTheFlashAfresh) {
    enter({.kinds = {ZhuTouGuai}});
    const auto boar = stander(ZhuTouGuai, {240, 600});
    strike(boar, 1);
    wait(0.05f);
    strike(boar, 1);
    // The first flash would be over by now, 0.12 seconds after its hit. Red at 0.07 seconds after
    // the second hit shows that the flash began anew, and white at 0.12 that it wasn't lengthened.
    wait(0.07f);
    EXPECT_EQ(boar->getBody()->getColor(), colors::kRed);
    wait(0.05f);
    EXPECT_EQ(boar->getBody()->getColor(), colors::kWhite);
}

TEST_F(Walkers, TheGhostFloatsOverTheFenceAndTheOthers) {
    enter({.kinds = {LangYao, YouHun}});
    const auto ghost = walker(YouHun, {240, 260});
    // The ghost is drawn in front although the wolf stands lower on the field.
    EXPECT_GT(ghost->getZOrder(), walker(LangYao, {400, 230})->getZOrder());
    until([&] { return ghost->getY() < 205; }, 3);
    EXPECT_EQ(fenceHp(1), 100);
}

TEST_F(Walkers, TheGuardChargesThroughHitsInTheLowerField) {
    enter({.kinds = {NiuMoShiWei}});
    const auto guard = walker(NiuMoShiWei, {240, 470});
    takeSounds();
    until([&] { return guard->getY() <= 464; });

    const float before = guard->getY();
    strike(guard, 1);
    wait(2);
    // The charge covers 50 a second, so a flinch on the way would leave the guard short of 100.
    EXPECT_NEAR(before - guard->getY(), 100, 0.1);
    EXPECT_EQ(timesHeard(Sfx::BullCharge), 1);
    until([] { return fenceHp(1) < 100; });
}

TEST_F(Walkers, ASummonedGuardHasHalfItsHpAndNoDrops) {
    enter({.kinds = {NiuMoShiWei, BaiGuJing}});
    const auto guard = walker(NiuMoShiWei, {240, 650});
    guard->setBuff(Enum_MonsterBuff::Summon);
    EXPECT_EQ(guard->getHp(), 500);
    EXPECT_TRUE(guard->getMonsterDate().drops.empty());
    until([&] { return guard->getBody()->getMovement() == "skill_2"; }, 3);
}

TEST_F(Walkers, TheTreasureBullRoamsForTwentySecondsAndItsLeavingWinsTheLevel) {
    enter({.kinds = {BaoXiangNiuMo}, .column = {{.id = toInt(BaoXiangNiuMo), .row = 18}}, .isEndless = false});
    until([] { return !battle().fieldMonsters.empty(); });
    const Ref<BaseMonster> bull = battle().fieldMonsters.front();
    const Vec2 entry = bull->getPosition();

    // The stay is counted from the entry: at 19.9 seconds the bull still roams, and at 20.1 its
    // leaving has won the level. The purse stays empty because nobody killed it.
    wait(19.9f);
    EXPECT_NE(bull->getX(), entry.x);
    EXPECT_TRUE(field::spans(bull->getY()));
    EXPECT_FALSE(battle().gameInfo.isWin);

    wait(0.2f);
    EXPECT_TRUE(battle().gameInfo.isWin);
    EXPECT_EQ(battle().gameInfo.copper + battle().gameInfo.gold, 0);
}

TEST_F(Walkers, TheTreasureBullIsGoneOnceItHasVanished) {
    enter({.kinds = {BaoXiangNiuMo}, .column = {{.id = toInt(BaoXiangNiuMo), .row = 18}}});
    until([] { return !battle().fieldMonsters.empty(); });
    const Ref<BaseMonster> bull = battle().fieldMonsters.front();
    until([&] { return !bull->isOnStage(); }, 23);
}

}  // namespace
}  // namespace peach
