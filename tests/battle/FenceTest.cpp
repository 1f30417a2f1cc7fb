/*
 * Tests the fence sections, the ice wall and the shelter they give, all in a running battle. The
 * tests enter an arena, place monsters or deal damage directly, and let game time pass with wait
 * or until. They then read hit points, pictures and the battle's lists, where a broken section or
 * barrier no longer appears.
 */
#include "battle/field/HanBingPingZhang.h"
#include "battle/field/TangSeng.h"
#include "battle/scene/MonsterLayer.h"
#include "foundation/data/GameDateManager.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

class Defences : public ArenaTest {
protected:
    static BaseAttackBarrier* raiseIceWall(float y) {
        auto* wall = BaseAttackBarrier::createAttackBarrier(Enum_AttackBarrier::IceBarrier);
        // The wall is entered in attackBarriers as well as added to the layer, so a test can see
        // it leave the list when it breaks.
        battle().attackBarriers.emplace_back(battle().monsterLayer->addChildAt({field::kCentreX, y}, wall));
        return wall;
    }
};

TEST_F(Defences, AFenceShowsItsStageByHitPointsAndFlashesAtEachBlow) {
    enter();
    auto* iron = battle().monsterLayer->addChild(make<Fence>());
    iron->initInfo(0, field::kFenceHp, true);

    // Each pair sits at the edge of a stage: 75 is still the first, 74 to 50 the second, 49 to 25
    // the third. These are plain hit points, not shares of the iron section's 200.
    const std::pair<int, int> kStageAtHp[] = {{75, 1}, {74, 2}, {50, 2}, {49, 3}, {25, 3}, {24, 4}, {1, 4}};
    for (const auto& [hp, stage] : kStageAtHp) {
        // Injuring by the difference lands exactly on hp, so the rows must fall: the first blow is
        // 200 - 75 = 125, the next 1.
        iron->injured(iron->getHp() - hp);
        EXPECT_EQ(pictureOf(*iron), Tool::formatString("FruitUI/game/ironFence_%d2.png", stage)) << hp;
        wait(0.25f);
        EXPECT_EQ(pictureOf(*iron), Tool::formatString("FruitUI/game/ironFence_%d1.png", stage)) << hp;
    }

    // Far more than is missing, to show that curing stops at the maximum.
    iron->cure(1000);
    EXPECT_EQ(iron->getHp(), 200);
    EXPECT_EQ(pictureOf(*iron), "FruitUI/game/ironFence_11.png");
}

TEST_F(Defences, ThreeStarLevelsStrengthenTheFenceAndLetItMendItself) {
    // The stars are given before the battle starts, so that it begins with their bonuses.
    for (auto [number, level] : data().getUserInfo().customs) {
        level.stars = 3;
        data().setCustomInfo(level);
    }
    enter();
    const int mended = std::min(static_cast<int>(battle().userInfo.bonusCount(Enum_Bonuses::Recovery)), 4);
    const int full = fenceHp(0);
    ASSERT_GT(mended, 0);
    EXPECT_GT(full, field::kFenceHp);

    // Section 0 misses more than can mend in the time and gets back just that amount. Section 1
    // misses a single point and must stop at full.
    battle().findFence(0)->injured(50);
    battle().findFence(1)->injured(1);
    wait(10);
    EXPECT_EQ(fenceHp(0), full - 50 + mended);
    EXPECT_EQ(fenceHp(1), full);
}

TEST_F(Defences, EveryPercentOfTheFenceBonusCountsInFull) {
    enter();
    std::vector<S_CustomInfo> fenceLevels;
    for (const auto& [number, level] : data().getUserInfo().customs) {
        if (level.customDate->bonus == Enum_Bonuses::FenceHp) fenceLevels.push_back(level);
    }
    // The last case stars eight of these levels.
    ASSERT_GE(fenceLevels.size(), 8u);

    const struct {
        int bonus;
        int wooden;
        int iron;
    } kCases[] = {{0, 100, 200}, {5, 105, 210}, {6, 106, 212}, {8, 108, 216}};
    std::size_t starred = 0;
    // Stars stay from case to case, so the cases add 0, 5, 1 and 2 levels. Each is worth one
    // percent: six make 106 of a wooden 100 and 212 of an iron 200.
    for (const auto& [bonus, wooden, iron] : kCases) {
        for (; starred < static_cast<std::size_t>(bonus); ++starred) {
            fenceLevels[starred].stars = 3;
            data().setCustomInfo(fenceLevels[starred]);
        }
        for (const auto& [isIron, hp] : {std::pair{false, wooden}, std::pair{true, iron}}) {
            // A new section is made for each check, as its hit points are worked out when it is
            // set up.
            auto* section = battle().monsterLayer->addChild(make<Fence>());
            section->initInfo(0, field::kFenceHp, isIron);
            EXPECT_EQ(section->getMaxHp(), hp) << bonus << (isIron ? " iron" : " wooden");
            EXPECT_EQ(section->getHp(), hp) << bonus << (isIron ? " iron" : " wooden");
            section->removeFromParent();
        }
    }
}

TEST_F(Defences, OneBlowCanBreakTwoSectionsAndOpensTheWay) {
    enter();
    // Leaves 5 of 100 points on each of the two middle sections, so that one blow is enough for
    // both.
    for (const int section : {1, 2}) battle().findFence(section)->injured(95);
    const auto wolf = walker(LangYao, {240, 226});

    until([] { return battle().fences.size() < 4; });
    // Checked as soon as a section is missing: both must be gone by then, and the outer two still
    // whole.
    EXPECT_EQ(findAll<Fence>().size(), 2);
    EXPECT_EQ(fenceHp(0) + fenceHp(3), 200);
    until([&] { return wolf->getY() < 210; }, 3);
}

TEST_F(Defences, AnIceWallHoldsMonstersAndItsShardsHurtThoseNearIt) {
    enter({.kinds = {LangYao, NiuMoShiWei}});
    // The Ref keeps the wall alive while its last blow takes it out of the battle.
    const Ref<BaseAttackBarrier> wall = raiseIceWall(500);
    const auto wolf = walker(LangYao, {100, 530});
    // Measured in height from the wall at 500, this one is 59 away and gets hurt, while the next
    // is 60 away and does not.
    const auto near = stander(NiuMoShiWei, {300, 441});
    const auto far = stander(NiuMoShiWei, {400, 560});

    until([&] { return wall->getHp() < 100; });
    EXPECT_GT(wolf->getY(), 515);

    // The wolf has already brought the wall below 100, so 90 and 10 together must break it.
    wall->hurt(90);
    wall->hurt(10);
    EXPECT_EQ(wolf->getState(), Enum_MonsterState::Dead);
    EXPECT_EQ(damageOf(near), 200);
    EXPECT_EQ(damageOf(far), 0);
    EXPECT_TRUE(battle().attackBarriers.empty());
    wait(1.1f);
    EXPECT_FALSE(has<HanBingPingZhang>());
}

TEST_F(Defences, AStandingFenceSheltersTangSengFromBlowsAndArrows) {
    enter({.kinds = {LangYao, GongJianShou}, .barriers = GameDateManager::getCustomsDate(1).barriers});
    const auto* monk = find<TangSeng>();
    walker(LangYao, {monk->getX(), 260});
    walker(GongJianShou, {monk->getX(), 470});
    wait(8);
    // The fence must have taken blows, or the monk's full hit points would prove nothing.
    EXPECT_LT(fenceHp(0), 100);
    EXPECT_EQ(monk->getHp(), monk->getMaxHp());
}

TEST_F(Defences, TheBattleStopsWhenTangSengFalls) {
    enter({.barriers = {{.id = S_CustomBarrier::kTangSeng, .row = 4, .col = 8}}});
    auto* monk = find<TangSeng>();
    monk->hurt(39);
    walker(LangYao, monk->getPosition() + Vec2{0, 70});

    // With one point left the battle must still run; only his fall pauses the gun layer.
    until([monk] { return monk->getHp() == 1; });
    EXPECT_FALSE(battle().gunLayer->isPaused());
    until([] { return battle().attackBarriers.empty(); });
    EXPECT_TRUE(battle().gunLayer->isPaused());
    EXPECT_FALSE(battle().gameInfo.isWin);
}

}  // namespace
}  // namespace peach
