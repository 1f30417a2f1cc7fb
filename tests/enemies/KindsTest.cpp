/*
 * Plays one short battle per test to pin down how a monster kind acts, takes hits and dies. A test
 * enters an arena with the kinds it needs, places monsters by hand or lets the level send them in,
 * strikes them, lets time run and then reads the field, the fence and the sounds. The tests work
 * on the battle that battle() returns, so enter(), or marchIn(), which calls it, has to come
 * before anything else touches the field.
 */
#include "battle/field/BaseAttackBarrier.h"
#include "battle/popups/EndLayer.h"
#include "battle/scene/MonsterLayer.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "platform/core/Random.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

// More than the monsters struck with it here can take, so one blow kills; only the bear's shield,
// which counts hits, outlasts it.
constexpr float kOverkill = 100'000;

class Kinds : public ArenaTest {
protected:
    static long countOnField(Enum_MonsterName kind) {
        return std::ranges::count(battle().fieldMonsters, kind, &BaseMonster::getKind);
    }

    /// Lets one of that kind march in over the top, as a level's monsters do.
    Ref<BaseMonster> marchIn(Enum_MonsterName kind, std::vector<Enum_MonsterName> others = {LangYao}) {
        // The marching kind joins the list that the arena is entered with, so a caller names just
        // the further kinds that will be placed by hand or will appear later, such as the
        // chariot's driver.
        others.push_back(kind);
        enter({.kinds = others, .column = {{toInt(kind), 17, 6}}});
        until([kind] { return countOnField(kind) == 1; });
        // The front is the newcomer only while nobody else is on the field, so other monsters have
        // to be placed after this call.
        return battle().fieldMonsters.front();
    }
};

TEST_F(Kinds, ASkeletonRisesOnceAndStronger) {
    enter({.kinds = {DaoLang}});
    const auto skeleton = walker(DaoLang, {240, 600});
    strike(skeleton, kOverkill);
    EXPECT_EQ(skeleton->getKind(), DaoLangGuDui);
    // The bones still lie in place after 5.9 seconds and are up and walking by 7.9, so the rise
    // falls between the two waits.
    wait(5.9f);
    EXPECT_EQ(skeleton->getY(), 600);

    wait(2);
    EXPECT_EQ(skeleton->getHp(), 600);
    EXPECT_LT(skeleton->getY(), 600);
    strike(skeleton, kOverkill);
    EXPECT_TRUE(battle().fieldMonsters.empty());
}

TEST_F(Kinds, ASkeletonFlinchesBeforeAFruitTakesHold) {
    enter({.kinds = {DaoLang}});
    // Its flinch speaks up on one draw in five, and the pear's chill takes the draw after it.
    const auto speaks = [](float draw) { return draw <= 0.2f; };
    // Finds a seed whose first two draws fall on opposite sides of 0.2. If the flinch and the
    // chill swapped their draws, the picture would show in the wrong round. About 0.2 × 0.8 = 16
    // in 100 seeds fit, so the open loop ends soon.
    const auto seedWhere = [&](bool flinchSpeaks) {
        for (std::int64_t seed = 1;; ++seed) {
            seedRandom(seed);
            const float flinch = randomUnit();
            if (speaks(flinch) == flinchSpeaks && speaks(randomUnit()) != flinchSpeaks) return seed;
        }
    };
    const auto saysOuch = [](const BaseMonster* monster) {
        return std::ranges::any_of(monster->getChildren(), [](const Ref<Node>& child) {
            return pictureOf(*child) == "monsterTalk/hurtTalk_2.png";
        });
    };

    for (const bool flinchSpeaks : {false, true}) {
        const auto skeleton = stander(DaoLang, {flinchSpeaks ? 100.f : 380.f, 600});
        // Seeding waits until the monster stands there, so that no draw made in placing it can
        // shift the two that the strike uses.
        seedRandom(seedWhere(flinchSpeaks));
        strike(skeleton, 1, Enum_FruitName::Pear);
        EXPECT_EQ(saysOuch(skeleton), flinchSpeaks);
        EXPECT_TRUE(skeleton->isHaveBuff(Enum_MonsterBuff::SlowDown));
    }
}

TEST_F(Kinds, ASmashedPileStaysDownAndTheMammonLeavesNone) {
    enter({.kinds = {DaoLang, GongJianShou}});
    const auto smashed = walker(GongJianShou, {100, 600});
    strike(smashed, kOverkill);
    strike(smashed, 200);
    walker(DaoLang, {300, 600})->hurt(Enum_PropsName::Mammon);
    EXPECT_TRUE(battle().fieldMonsters.empty());

    // An untouched pile is up within 7.9 seconds, so silence after eight means that no bones were
    // left to rise.
    wait(8);
    EXPECT_FALSE(smashed->isOnStage());
    EXPECT_EQ(timesHeard(Sfx::BonesRevive), 0);
}

TEST_F(Kinds, TheArcherShootsFromTheLowerBandUnlessHitsKeepHimBusy) {
    const auto archer = marchIn(GongJianShou);
    for (int hit = 0; hit < 3; ++hit) {
        wait(4);
        strike(archer, 1);
    }
    EXPECT_EQ(fenceHp(1), 100);

    // An arrow takes 10, so the first one that lands shows as exactly 90.
    until([] { return fenceHp(1) == 90; });
    wait(20);
    EXPECT_GT(archer->getY(), 300);
    EXPECT_NE(archer->getX(), 180);
}

TEST_F(Kinds, TheHornHurriesEverybodyAndItsWolfNeverReachesTheFence) {
    const auto horn = marchIn(HaoJiaoLangYao);
    const auto wolf = stander(LangYao, {400, 600});
    until([&] { return wolf->isHaveBuff(Enum_MonsterBuff::SpeedUp); }, 3);
    until([&] { return !wolf->isHaveBuff(Enum_MonsterBuff::SpeedUp); });

    takeSounds();
    wait(25);
    EXPECT_EQ(timesHeard(Sfx::WarHorn), 3);
    EXPECT_NEAR(horn->getY(), field::kLowerBandTop, 2);
}

TEST_F(Kinds, TheHornWolfFlashesRedWhileBlowingEvenWhenSlowed) {
    const auto horn = marchIn(HaoJiaoLangYao);
    // The horn is already being blown when the wolf has marched in, and the checks below mean
    // something only during that movement.
    ASSERT_EQ(horn->getBody()->getMovement(), "skill");
    horn->setBuff(Enum_MonsterBuff::SlowDown);
    strike(horn, 1);
    wait(0.05f);
    EXPECT_EQ(horn->getBody()->getColor(), colors::kRed);
    EXPECT_EQ(horn->getBody()->getMovement(), "skill");
}

TEST_F(Kinds, MonstersAreShieldedUntilTheLastDrumStops) {
    enter({.kinds = {LangYao, ZhanGuNiuMo}, .column = {{toInt(ZhanGuNiuMo), 17, 4}, {toInt(ZhanGuNiuMo), 17, 12}}});
    const auto wolf = stander(LangYao, {240, 400});
    until([] { return battle().warDrumCount == 2; });
    // The wolf was placed before the drums marched in and holds index 0, so the rest of the list
    // is the drums. The copy keeps them at hand after they leave the field.
    const std::vector drums(battle().fieldMonsters.begin() + 1, battle().fieldMonsters.end());

    // Freezing and then killing one drum may end that drum's cover only. The other still beats, so
    // 100 lands as 50; once both are gone it lands whole, and 50 + 100 = 150.
    drums[0]->setBuff(Enum_MonsterBuff::Frozen);
    strike(drums[0], kOverkill);
    strike(wolf, 100);
    EXPECT_EQ(damageOf(wolf), 50);

    strike(drums[1], kOverkill);
    strike(wolf, 100);
    EXPECT_EQ(damageOf(wolf), 150);
}

TEST_F(Kinds, TheFoxStaysAtTheTopAndHealsTheWorstOff) {
    const auto fox = marchIn(HuLiJing, {ZhuTouGuai});
    const auto scratched = stander(ZhuTouGuai, {100, 600});
    const auto wounded = stander(ZhuTouGuai, {380, 600});
    strike(scratched, 250);
    strike(wounded, 500);
    wait(5.5f);
    EXPECT_EQ(damageOf(scratched), 250);
    EXPECT_EQ(damageOf(wounded), 300);

    // The first heal took 200 off 500. The 300 left is still worse than the other's 250, so the
    // second heal goes to the same monster and leaves 100.
    wait(12);
    EXPECT_EQ(damageOf(wounded), 100);
    EXPECT_GT(fox->getY(), 690);
}

TEST_F(Kinds, TheBearsShieldTakesThreeHitsOfAnyStrength) {
    enter({.kinds = {ShanXiongGuai}});
    strike(walker(ShanXiongGuai, {240, 500}), kOverkill);
    const Ref<BaseMonster> shield = battle().fieldMonsters.front();
    EXPECT_FALSE(shield->isTarget());

    // The fresh shield is no target at first. After this wait a blow, a prop and a shot count as
    // one hit each, and the third removes it.
    wait(1.1f);
    strike(shield, kOverkill);
    shield->hurt(Enum_PropsName::SkyFire);
    EXPECT_EQ(countOnField(DunPai), 1);
    shoot();
    EXPECT_EQ(countOnField(DunPai), 0);
}

TEST_F(Kinds, AKilledBlobSplitsInThreeAndEachExplodesOnce) {
    enter({.kinds = {XiaoRuan, XiaoXiaoRuan}, .column = {{toInt(XiaoRuan), 17, 6}}, .isEndless = false});
    until([] { return countOnField(XiaoRuan) == 1; });
    const Ref<BaseMonster> blob = battle().fieldMonsters.front();
    strike(blob, kOverkill);
    // This lands on a blob that is already dying; a death that ran twice would bring out more than
    // three.
    blob->hurt(Enum_PropsName::IceBarrier);
    wait(1.1f);
    EXPECT_EQ(countOnField(XiaoXiaoRuan), 3);

    until([] { return battle().fieldMonsters.empty(); });
    // Three explosions of 20 each leave 100 - 60 = 40, so a blob that exploded twice would show
    // here.
    EXPECT_EQ(fenceHp(1), 40);
    EXPECT_TRUE(battle().gameInfo.isWin) << "the last monster went without a death report";
}

TEST_F(Kinds, AnIceWallThatABlowBurstsCatchesTheBlobButNotItsSplit) {
    enter({.kinds = {XiaoRuan, XiaoXiaoRuan}});
    const auto wallAboutToBreak = [] {
        auto* wall = BaseAttackBarrier::createAttackBarrier(Enum_AttackBarrier::IceBarrier);
        battle().attackBarriers.emplace_back(battle().monsterLayer->addChildAt({240, 400}, wall));
        // An ice wall starts with 100, so 20 is left, as much as one small blob's explosion takes.
        wall->hurt(80);
    };

    wallAboutToBreak();
    walker(XiaoXiaoRuan, {240, 430});
    until([] { return battle().attackBarriers.empty(); });
    EXPECT_EQ(timesHeard(Sfx::MonsterDeath), 0);

    wallAboutToBreak();
    // The 500 weakens the blob without stopping it. It still reaches the wall, and this time the
    // burst kills it, so it splits.
    strike(walker(XiaoRuan, {240, 430}), 500);
    until([] { return battle().attackBarriers.empty(); });
    until([] { return countOnField(XiaoXiaoRuan) == 3; }, 1.5f);

    // A whole blob lives through the burst, flinches, and is gone all the same: its blow was its end.
    for (const Ref<BaseMonster>& split : std::vector(battle().fieldMonsters)) strike(split, kOverkill);
    wallAboutToBreak();
    const Ref<BaseMonster> blob = walker(XiaoRuan, {240, 430});
    until([] { return battle().attackBarriers.empty(); });
    EXPECT_GT(blob->getHp(), 0);
    until([&] { return !blob->getParent(); }, 3);
    EXPECT_EQ(countOnField(XiaoXiaoRuan), 0);
}

TEST_F(Kinds, TheChariotShellsTheFenceAndLeavesItsDriver) {
    const auto chariot = marchIn(HuoYanZhanChe, {ShengYing});
    until([] { return fenceHp(1) < 100; });
    EXPECT_EQ(timesHeard(Sfx::FireballLaunch), 1);

    strike(chariot, kOverkill);
    until([&] { return !chariot->isOnStage(); }, 3);
    EXPECT_EQ(countOnField(ShengYing), 1);
    // The chariot's one fireball took 34 and left 66, so anything lower is the driver's work.
    until([] { return fenceHp(1) < 66; });
}

TEST_F(Kinds, TheWeaselsSmokeHidesWhatIsInsideIt) {
    marchIn(HuangShuLang);
    until([] { return !battle().smokeClouds.empty(); }, 11);
    wait(1);
    EXPECT_FALSE(battle().fieldMonsters.front()->isExposed());
}

TEST_F(Kinds, TheRatThrowsMudAndDigsInWhenHit) {
    const auto rat = marchIn(ZuanDiShu);
    const Vec2 entry = rat->getPosition();
    until([] { return gun().getBuff() == Enum_GunBuff::Mud; }, 13);
    EXPECT_NE(rat->getPosition(), entry);

    strike(rat, 1);
    wait(2);
    EXPECT_FALSE(rat->isTarget());
    until([&] { return rat->isTarget(); }, 2);
}

TEST_F(Kinds, TheScoutFleesOnOneHitPointAndHisEscapeCanEndALevel) {
    enter({.kinds = {ZuanFeng}, .column = {{toInt(ZuanFeng), 17, 8}}, .isEndless = false});
    until([] { return countOnField(ZuanFeng) == 1; });
    const Ref<BaseMonster> scout = battle().fieldMonsters.front();
    // Nobody strikes the scout: his hit points drop to 1 by themselves when he gets to the lower
    // band.
    until([&] { return scout->getHp() == 1; });
    EXPECT_NEAR(scout->getY(), field::kLowerBandTop, 1);
    until<EndLayer>();
    EXPECT_TRUE(battle().gameInfo.isWin);
}

}  // namespace
}  // namespace peach
