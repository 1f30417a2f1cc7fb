/*
 * Checks the rules that monsters share: how their hp grows, how they march, step aside, strike the
 * fence, carry buffs and die. Tests place a monster by hand or let a column bring it in, let game
 * time pass, and then read its place, damage, state or sounds. An arena keeps one straggler
 * waiting, which shows up in several counts. Speeds are measured by letting a second pass, so the
 * measuring itself uses up the time of a buff.
 */
#include <gmock/gmock.h>

#include "battle/field/Barrier.h"
#include "battle/scene/MonsterLayer.h"
#include "enemies/MonsterRules.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;
using Buff = Enum_MonsterBuff;
using State = Enum_MonsterState;

TEST(MonsterRules, HpGrowsWithTheLevelOrTheWave) {
    EXPECT_NEAR(campaignHpFactor(LangYao, 20), 1.81, 0.001);
    EXPECT_NEAR(campaignHpFactor(XiaoRuan, 75), 5.10, 0.005);
    // At the same level this kind has grown more than twice as much as the one above, while the
    // next does not grow at all.
    EXPECT_NEAR(campaignHpFactor(HuangShuLang, 75), 12.39, 0.005);
    EXPECT_EQ(campaignHpFactor(NiuMoWang, 75), 1);
    EXPECT_FLOAT_EQ(timedHpFactor(2, 2), 2.045f);
}

class Monster : public ArenaTest {
protected:
    /// Pixels walked down in the next second.
    float paceOf(const BaseMonster* monster) {
        // Takes a full second of game time, which has to be counted in when a buff is about to
        // end.
        const float before = monster->getY();
        wait(1);
        return before - monster->getY();
    }

    // Takes the sounds out of the record, so each call counts only the deaths since the last one.
    // Either of two files stands for a death.
    long deathsHeard() {
        const auto isDeath = [](const std::string& file) {
            return file == "engine/engine_69.ogg" || file == "engine/engine_70.ogg";
        };
        return std::ranges::count_if(takeSounds(), isDeath);
    }
};

TEST_F(Monster, MarchesInAndBeatsOnTheFenceEveryFewSeconds) {
    enter({.column = {{.id = toInt(LangYao), .row = 18, .col = 2}}});
    until([] { return !battle().fieldMonsters.empty(); });
    const Ref<BaseMonster> wolf = battle().fieldMonsters.front();
    EXPECT_TRUE(wolf->isVisible());
    EXPECT_EQ(battle().waitingMonsters.size(), 1) << "only the straggler";
    EXPECT_NEAR(paceOf(wolf), 25, 0.01);

    until([&] { return wolf->getState() == State::Attack; });
    // The blows start late: after 3 seconds the fence is whole, and after 8.5 it has lost 20. The
    // section beside it must stay at 100.
    wait(3);
    EXPECT_EQ(fenceHp(0), 100);
    wait(5.5f);
    EXPECT_EQ(fenceHp(0), 80);
    EXPECT_EQ(fenceHp(1), 100);
}

TEST_F(Monster, StepsAroundAnObstacleOnTheNearerSide) {
    enter();
    auto* rock = make<Barrier>();
    rock->initInfo({.id = 1, .row = 8, .col = 8});
    battle().barriers.emplace_back(battle().monsterLayer->addChild(rock));
    // A wolf exactly above the middle goes left, and one pixel to the right is enough to send the
    // other right. Both pass 61 from the middle of the rock.
    const auto left = walker(LangYao, rock->getPosition() + Vec2{0, 60});
    const auto right = walker(LangYao, rock->getPosition() + Vec2{1, 60});

    until([&] { return std::max(left->getY(), right->getY()) < rock->getY(); });
    EXPECT_NEAR(left->getX(), rock->getX() - 61, 1);
    EXPECT_NEAR(right->getX(), rock->getX() + 61, 1);
}

TEST_F(Monster, SlowAndHasteMultiplyAndWearOff) {
    enter();
    const auto wolf = walker(LangYao, {240, 700});
    wolf->setBuff(Buff::SlowDown);
    EXPECT_NEAR(paceOf(wolf), 12.5, 0.01);
    wolf->setBuff(Buff::SpeedUp);
    wolf->setBuff(Buff::SlowDown);
    // Both factors apply to the pace of 25: 25 * 0.5 = 12.5, and with haste 12.5 * 1.3 = 16.25.
    EXPECT_NEAR(paceOf(wolf), 16.25, 0.01);

    // The two measurements took 2 seconds, so this is 5.2 after the first slow and 4.2 after the
    // haste and the second slow. Had the second slow begun anew, it would still hold here as the
    // haste does.
    wait(3.2f);
    EXPECT_FALSE(wolf->isHaveBuff(Buff::SlowDown)) << "a second slow adds no time";
    EXPECT_TRUE(wolf->isHaveBuff(Buff::SpeedUp));
    wait(1);
    EXPECT_NEAR(paceOf(wolf), 25, 0.01);

    wolf->hurt(Enum_PropsName::IceSnow);
    // The slowness from this prop lasts longer than that of the buff: the pace is still halved
    // between 8.8 and 9.8 seconds.
    wait(8.8f);
    EXPECT_NEAR(paceOf(wolf), 12.5, 0.01);
}

TEST_F(Monster, StaysFrozenThroughAHitUntilFiveSecondsAfterTheLastFreeze) {
    enter();
    const auto wolf = walker(LangYao, {240, 600});
    wolf->setBuff(Buff::Frozen);
    // A hit must not thaw the wolf.
    strike(wolf, 1);
    wait(3);
    wolf->setBuff(Buff::Frozen);
    // It is now 7.9 seconds since the first freeze but 4.9 since the second, so only the renewal
    // still holds it. In the next second it walks for about 0.9, some 22 pixels.
    wait(4.9f);
    EXPECT_EQ(wolf->getY(), 600);
    EXPECT_GT(paceOf(wolf), 20);
}

TEST_F(Monster, AShieldHalvesAllDamageAndACureStopsAtFullHp) {
    enter({.kinds = {NiuMoShiWei}});
    const auto guard = stander(NiuMoShiWei, {240, 600});
    guard->setBuff(Buff::Defence);
    strike(guard, 100);
    guard->hurt(Enum_PropsName::IceBarrier);
    // The strike of 100 counts as 50, and the prop adds 100 after halving.
    EXPECT_EQ(damageOf(guard), 150);

    guard->setBuff(Buff::RemoveDefence);
    strike(guard, 100);
    guard->setBuff(Buff::Cure);
    // Without the shield the strike counts in full: 150 + 100 = 250. The cure gives back 200, and
    // the next one stops at zero damage although only 50 are left.
    EXPECT_EQ(damageOf(guard), 50);
    guard->setBuff(Buff::Cure);
    EXPECT_EQ(damageOf(guard), 0);
}

TEST_F(Monster, EveryDeathEndsWithTheMonsterGone) {
    enter({.kinds = {LangYao, ZhuTouGuai}});
    // Goes through every fruit for both kinds, as the fruit is handed to the death and each
    // combination has to clean up after itself.
    for (const Enum_MonsterName kind : {LangYao, ZhuTouGuai}) {
        for (const auto fruit : enumRange(Enum_FruitName::Peach, Enum_FruitName::LittlePineapple)) {
            walker(kind, field::kCentre)->kill(fruit, DeathManner::Prop);
        }
    }
    // The dead leave the list of the field at once, but their nodes need about two seconds more to
    // go.
    EXPECT_TRUE(battle().fieldMonsters.empty());
    wait(2.1f);
    EXPECT_EQ(findAll<BaseMonster>().size(), 1) << "only the straggler";
}

TEST_F(Monster, DiesOnlyOnce) {
    enter();
    const auto wolf = walker(LangYao, field::kCentre);
    // Clears what was heard so far. After the first strike, every further way to hurt or kill the
    // wolf must pass without a second death sound.
    takeSounds();
    strike(wolf, 1000);
    strike(wolf, 1000);
    wolf->hurt(Enum_PropsName::IceBarrier);
    wolf->hurt(Enum_PropsName::Mammon);
    wolf->bossDead();
    EXPECT_EQ(deathsHeard(), 1);
}

TEST_F(Monster, BurntInMidBlowItNeitherStrikesNorWalksOn) {
    enter();
    const auto wolf = walker(LangYao, {60, 225});
    // Stops as the blow begins and before it lands. The fire then has to cancel the hit on the
    // fence that was under way.
    until([&] { return wolf->getBody()->getMovement() == "attack"; });
    wolf->hurt(Enum_PropsName::SkyFire);
    wait(1.4f);
    EXPECT_EQ(fenceHp(0), 100);
    EXPECT_EQ(wolf->getState(), State::Dead);
}

TEST_F(Monster, TheMammonLeavesOneSureCoinOfAnyMonster) {
    enter({.kinds = {BaoXiangNiuMo}});
    const auto bull = stander(BaoXiangNiuMo, field::kCentre);
    // The shield is there to show that it does not stop the Mammon.
    bull->setBuff(Buff::Defence);
    bull->hurt(Enum_PropsName::Mammon);
    wait(5);
    EXPECT_GT(battle().gameInfo.copper + battle().gameInfo.gold, 0);
    // The usual drops must be replaced by a single one. The sum above proves that it was also paid
    // out, whichever coin it was.
    ASSERT_EQ(bull->getMonsterDate().drops.size(), 1);
    EXPECT_NE(bull->getMonsterDate().drops.front().prop, Enum_PropsName::TreasureChest);
}

TEST_F(Monster, OneThatAppearsInsideTheFieldIsListedOnlyThere) {
    enter();
    BaseMonster* wolf = battle().monsterLayer->addMonster({.id = toInt(LangYao), .row = 10});
    // Listed as waiting by hand, so the test can see that appearing moves the monster to the field
    // list and leaves no second entry behind.
    battle().waitingMonsters.emplace_back(wolf);
    wolf->setBuff(Buff::Appear);
    wait(2);
    EXPECT_EQ(battle().fieldMonsters.size(), 1);
    EXPECT_EQ(battle().waitingMonsters.size(), 1) << "only the straggler";
    EXPECT_EQ(wolf->getBody()->getOpacity(), kOpaque);
}

TEST_F(Monster, AKindWithoutAClassIsLoggedAndSkipped) {
    enter();
    // Drops the warnings from entering, so that exactly one for each of the three ids is counted.
    takeWarnings();
    for (const int id : {0, toInt(DaoLangGuDui), 29}) EXPECT_EQ(BaseMonster::createMonster({id}), nullptr) << id;
    EXPECT_THAT(takeWarnings(), testing::SizeIs(3));
}

}  // namespace
}  // namespace peach
