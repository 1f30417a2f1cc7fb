/*
 * Fires shots into a still battle field and checks which monsters take damage, how much, and
 * whether the shot counts as a miss. A test first loads one fruit, then stands monsters up,
 * shoots, and compares the damages with a list in the order in which the monsters were added.
 * Damage adds up over several shots, and misses are read from the progress of a task that the
 * loading step sets up, so loading has to come first.
 */
#include <gmock/gmock.h>

#include "battle/field/Barrier.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/shots/BaseBullet.h"
#include "battle/shots/LittlePineappleBullet.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;
using Fruit = Enum_FruitName;
using testing::ElementsAre;

class Shots : public ArenaTest {
protected:
    // The kinds cover the monsters that the tests below stand up. The ComboMiss task is the only
    // one, which is why misses() can read the front of the task list.
    void load(Enum_FruitName fruit) {
        enter({.fruits = {fruit}, .kinds = {LangYao, YouHun, NiuMoShiWei}, .tasks = {{Enum_CustomTask::ComboMiss}}});
    }

    static int misses() { return battle().gameInfo.tasks.front().progress; }

    /// Stands up guards, which survive any one shot.
    void lineUp(std::initializer_list<Vec2> places) {
        for (const Vec2 place : places) monsters.push_back(stander(NiuMoShiWei, place));
    }

    // Rounds each damage, so the expected lists can hold whole numbers and still match exactly.
    std::vector<float> damages() const {
        std::vector<float> taken;
        for (const BaseMonster* monster : monsters) taken.push_back(std::round(damageOf(monster)));
        return taken;
    }

    // Held by reference, so the damage of a monster can still be read after it has died.
    std::vector<Ref<BaseMonster>> monsters;
};

TEST_F(Shots, APeachHitsTheFirstMonsterInItsWayWithTheAttackBonus) {
    load(Fruit::Peach);
    // The bonus is in percent: the peach's 200 becomes 200 * 1.10 = 220.
    battle().userInfo.bonuses[Enum_Bonuses::Attack] = 10;
    lineUp({{240, 600}, {240, 400}, {240, 300}});
    // The last one added, at 300, is the nearest. Being inactive it is no target, so the shot
    // passes it and hits the one at 400.
    monsters.back()->setState(Enum_MonsterState::Inactive);
    shoot();
    EXPECT_THAT(damages(), ElementsAre(0, 220, 0));
    EXPECT_EQ(misses(), 0);
}

TEST_F(Shots, AShotBouncesOffTheWallAndIsAMissAboveTheField) {
    load(Fruit::Peach);
    const Vec2 atRightWall{480, 400};
    shoot(atRightWall);
    EXPECT_EQ(timesHeard(Sfx::WallBounce), 1);
    EXPECT_EQ(misses(), 1);
    wait(0.6f);
    EXPECT_FALSE(has<BaseBullet>());

    // This guard stands left of the wall and above the bounce, so only the reflected part of the
    // path reaches it.
    lineUp({{300, 520}});
    shoot(atRightWall);
    EXPECT_THAT(damages(), ElementsAre(200));
}

TEST_F(Shots, AnObstacleTakesTheShot) {
    load(Fruit::Rambutan);
    auto* rock = make<Barrier>();
    rock->initInfo({.id = 1, .row = 3, .col = 8});
    battle().barriers.emplace_back(battle().monsterLayer->addChild(rock));
    lineUp({{240, 400}});
    shoot();
    EXPECT_THAT(damages(), ElementsAre(0));
    EXPECT_EQ(misses(), 1);
}

TEST_F(Shots, OnlyAHeavyShotHitsAGhost) {
    load(Fruit::Peach);
    // The ghost stands in front of the guard. The plain shot passes through it to the guard, while
    // the charged one stops at the ghost and leaves the guard's 200 as it was.
    monsters = {stander(YouHun, {240, 300})};
    lineUp({{240, 600}});
    shoot();
    EXPECT_THAT(damages(), ElementsAre(0, 200));
    shootCharged();
    EXPECT_THAT(damages(), ElementsAre(300, 200));
}

TEST_F(Shots, APearSlows) {
    load(Fruit::Pear);
    lineUp({{240, 600}});
    shoot();
    EXPECT_THAT(damages(), ElementsAre(250));
    EXPECT_TRUE(monsters.front()->isHaveBuff(Enum_MonsterBuff::SlowDown));
}

TEST_F(Shots, ASapodillaBlastsAllAroundItAndSkipsNoneAsTheyDie) {
    load(Fruit::Sapodilla);
    for (const float x : {180.f, 240.f, 300.f}) monsters.push_back(stander(LangYao, {x, 400}));
    // The blast is centred on the monster hit at 240. The guard at 160 is 80 away and hurt, the
    // one at 350 is 110 away and spared. The ghost is well inside but takes nothing.
    lineUp({{160, 400}, {350, 400}});
    monsters.push_back(stander(YouHun, {220, 420}));
    shoot();
    EXPECT_THAT(damages(), ElementsAre(300, 300, 300, 300, 0, 0));
}

TEST_F(Shots, APitayaJumpsToTheNearestAtHalfItsAttackUpToThreeMonsters) {
    load(Fruit::Pitaya);
    // The hit at 240 does 350. Lightning then goes to 330 and on to 420, each 90 away, for 350 / 2
    // = 175, not halved again. The ghost is nearer but passed over, and with three monsters hit
    // the chain ends.
    lineUp({{240, 400}, {100, 400}, {330, 400}, {420, 400}, {420, 520}});
    monsters.push_back(stander(YouHun, {290, 430}));
    shoot();
    wait(1);
    EXPECT_THAT(damages(), ElementsAre(350, 0, 175, 175, 0, 0));
}

TEST_F(Shots, APitayasLightningReachesOnlySoFar) {
    load(Fruit::Pitaya);
    // The second guard is 215 away from the first, too far for a jump.
    lineUp({{240, 300}, {240, 515}});
    shoot();
    wait(1);
    EXPECT_THAT(damages(), ElementsAre(350, 0));
}

TEST_F(Shots, ARambutanPiercesEachMonsterOnceWithFallingAttackAndIsNoMiss) {
    load(Fruit::Rambutan);
    lineUp({{240, 280}, {240, 360}, {240, 440}, {240, 520}, {240, 600}, {240, 690}});
    shootCharged();
    // Each pierced monster costs a fifth of the first 800, that is 160, until the attack stays at
    // 160: the fifth and sixth guard take the same.
    EXPECT_THAT(damages(), ElementsAre(800, 640, 480, 320, 160, 160));
    EXPECT_EQ(gun().getBeans(), 1);
    EXPECT_EQ(misses(), 0);
}

TEST_F(Shots, APineappleThatHitsThrowsEightFragmentsThatAreNeverMisses) {
    load(Fruit::Pineapple);
    shoot();
    EXPECT_FALSE(has<LittlePineappleBullet>());
    EXPECT_EQ(misses(), 1);

    // Triggers the burst, but is left out of the list, so damages() shows only the guard that a
    // fragment reaches. 1610 / 4 = 402.5 is rounded up to 403.
    stander(LangYao, {240, 400});
    lineUp({{240, 620}});
    shoot();
    EXPECT_EQ(findAll<LittlePineappleBullet>().size(), 8);
    EXPECT_THAT(damages(), ElementsAre(403)) << "a quarter of the 1610 of its top level";
    EXPECT_EQ(misses(), 1);
}

}  // namespace
}  // namespace peach
