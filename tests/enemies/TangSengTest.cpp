#include "battle/field/TangSeng.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "tests/support/ArenaTest.h"

namespace peach {
namespace {

using enum Enum_MonsterName;

/// Something that strikes the fence: a monster that walks up to it, or a projectile that falls onto it from afar.
struct Assault {
    const char* name;
    Enum_MonsterName kind;
    bool isThrown = false;
};

class BehindTheFence : public ArenaTest, public testing::WithParamInterface<Assault> {
protected:
    static constexpr int kFirstLevel = 1;
};

// Nothing keeps Tang Seng out of reach but the place where the campaign puts him, a row that no blow at the fence and
// no shot that it stops comes down to.
TEST_P(BehindTheFence, NothingThatTheFenceStopsReachesTangSeng) {
    const auto [name, kind, isThrown] = GetParam();
    const S_CustomBarrier monk = GameDateManager::getCustomsDate(kFirstLevel).barriers.front();
    ASSERT_EQ(monk.id, S_CustomBarrier::kTangSeng);
    ASSERT_LT(field::cellCentre(monk.row, monk.col).y, field::kFenceLine);

    enter({.kinds = {LangYao, kind}, .barriers = {monk}});
    const auto* tangSeng = find<TangSeng>();
    if (isThrown) {
        battle().gunLayer->addChild(BaseMonsterBullet::createMonsterBullet(kind))->initBullet({tangSeng->getX(), 460});
    } else {
        walker(kind, {tangSeng->getX(), field::kFenceLine + 8});
    }

    until([] { return fenceHp(0) < 100 || fenceHp(1) < 100; }, 10);
    EXPECT_EQ(tangSeng->getHp(), tangSeng->getMaxHp());
}

INSTANTIATE_TEST_SUITE_P(Each, BehindTheFence,
                         testing::Values(Assault{"WolfDemon", LangYao}, Assault{"SabreSkeleton", DaoLang},
                                         Assault{"BoneArcher", GongJianShou}, Assault{"Blob", XiaoRuan},
                                         Assault{"Weasel", HuangShuLang}, Assault{"MountainBear", ShanXiongGuai},
                                         Assault{"FireChariot", HuoYanZhanChe}, Assault{"BoarBrute", ZhuTouGuai},
                                         Assault{"BullGuard", NiuMoShiWei}, Assault{"BlobsSplit", XiaoXiaoRuan},
                                         Assault{"HolyChild", ShengYing}, Assault{"Arrow", GongJianShou, true},
                                         Assault{"Fireball", HuoYanZhanChe, true},
                                         Assault{"GoldenHornsShot", JinJiao, true},
                                         Assault{"RedBoysBreath", HongHaiEr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace peach
