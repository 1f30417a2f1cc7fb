/*
 * Fires single projectiles without waiting for a monster to throw them, and checks what each one
 * hits: a fence section, an ice wall, the launcher or the view of a monster. Each test enters the
 * same arena, casts from a chosen point and waits until no projectile is left before it reads the
 * final result.
 */
#include "battle/field/BaseAttackBarrier.h"
#include "battle/scene/MonsterLayer.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

class Projectiles : public ArenaTest {
protected:
    void enterWithCasters() {
        // The casters are listed but not sent in; only one wolf comes, from row 30, so the field
        // stays empty at first.
        enter({.kinds = {LangYao, GongJianShou, ZuanDiShu, HuangShuLang, HuoYanZhanChe, JinJiao, HongHaiEr},
               .column = {{.id = toInt(LangYao), .row = 30}}});
    }

    static void cast(Enum_MonsterName caster, Vec2 from) {
        battle().gunLayer->addChild(BaseMonsterBullet::createMonsterBullet(caster))->initBullet(from);
    }

    void untilSpent() {
        until([] { return !has<BaseMonsterBullet>(); }, 9);
    }
};

TEST_F(Projectiles, WhatFallsHurtsTheSectionOfItsColumn) {
    enterWithCasters();
    const struct {
        Enum_MonsterName caster;
        float x;
        int section;
        int damage;
    } kCases[] = {
        {GongJianShou, 119.9f, 0, 10},
        {HuoYanZhanChe, 120, 1, 34},
        {JinJiao, 359, 2, 40},
        {HongHaiEr, 480, 3, 40},
    };
    // The sections are 120 wide: 119.9 still belongs to section 0 and 120 to section 1. At 480 the
    // division would give 4, and the last section, 3, takes the hit.
    for (const auto& [caster, x, section, damage] : kCases) {
        cast(caster, {x, 460});
        untilSpent();
        EXPECT_EQ(fenceHp(section), 100 - damage) << toInt(caster);
    }
}

TEST_F(Projectiles, AnArrowStopsAtAnIceWallAndFindsNothingInAGap) {
    enterWithCasters();
    auto* wall = BaseAttackBarrier::createAttackBarrier(Enum_AttackBarrier::IceBarrier);
    battle().attackBarriers.emplace_back(battle().monsterLayer->addChildAt({240, 400}, wall));
    battle().findFence(0)->injured(100);

    cast(GongJianShou, {180, 460});
    // This arrow starts below the wall and falls where section 0 is already down; its neighbour,
    // section 1, must not take the hit instead.
    cast(GongJianShou, {110, 350});
    untilSpent();
    EXPECT_EQ(wall->getHp(), 90);
    EXPECT_EQ(fenceHp(1), 100);
}

TEST_F(Projectiles, TheRatsClodMuddiesTheLauncher) {
    enterWithCasters();
    cast(ZuanDiShu, {100, 600});
    wait(0.9f);
    EXPECT_EQ(gun().getBuff(), Enum_GunBuff::Normal);
    untilSpent();
    EXPECT_EQ(gun().getBuff(), Enum_GunBuff::Mud);
}

TEST_F(Projectiles, TheWeaselsCloudHidesAMonsterFromShotsWhileItLasts) {
    enterWithCasters();
    until([] { return !battle().fieldMonsters.empty(); });
    const Ref<BaseMonster> wolf = battle().fieldMonsters.front();
    // Standing still keeps the wolf inside the cloud and in the line of both shots.
    wolf->setState(Enum_MonsterState::Stand);
    wolf->setPosition(240, 420);

    cast(HuangShuLang, wolf->getPosition());
    shoot();
    EXPECT_EQ(damageOf(wolf), 0);
    untilSpent();
    shoot();
    EXPECT_EQ(damageOf(wolf), 200);
}

}  // namespace
}  // namespace peach
