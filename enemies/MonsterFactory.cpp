/*
 * Turns a monster record into a monster object of the right class. A table pairs each kind with a
 * function that makes its class, createMonster() searches the table by the record's kind, and the
 * object found that way is then filled from the same record. A kind can be created here only if it
 * has a row in the table.
 */
#include <array>

#include "enemies/bosses/BaiGuJing.h"
#include "enemies/bosses/BaiGuZhua.h"
#include "enemies/bosses/HongHaiEr.h"
#include "enemies/bosses/JinJiao.h"
#include "enemies/bosses/JvCha.h"
#include "enemies/bosses/NiuMoWang.h"
#include "enemies/bosses/YinJiao.h"
#include "enemies/leavers/DunPai.h"
#include "enemies/leavers/HuoYanZhanChe.h"
#include "enemies/leavers/ShanXiongGuai.h"
#include "enemies/leavers/XiaoRuan.h"
#include "enemies/leavers/XiaoXiaoRuan.h"
#include "enemies/skeletons/DaoLang.h"
#include "enemies/skeletons/GongJianShou.h"
#include "enemies/support/HaoJiaoLangYao.h"
#include "enemies/support/HuLiJing.h"
#include "enemies/support/ZhanGuNiuMo.h"
#include "enemies/support/ZuanFeng.h"
#include "enemies/tricksters/HuangShuLang.h"
#include "enemies/tricksters/ZuanDiShu.h"
#include "enemies/walkers/BaoXiangNiuMo.h"
#include "enemies/walkers/LangYao.h"
#include "enemies/walkers/NiuMoShiWei.h"
#include "enemies/walkers/ShengYing.h"
#include "enemies/walkers/YouHun.h"
#include "enemies/walkers/ZhuTouGuai.h"
#include "foundation/data/Levels.h"
#include "platform/core/Log.h"

namespace peach {
namespace {

// Plain function pointers give all classes one signature, so the table needs no objects of its
// own.
struct Kind {
    Enum_MonsterName name;
    BaseMonster* (*create)();
};

// Instantiated once for each class in the table. The class must derive from BaseMonster and be
// makeable without arguments, since the record is applied only afterwards.
template <class Monster>
BaseMonster* create() {
    return make<Monster>();
}

// The search takes the first match, so a second row with the same name would never be used. Apart
// from that the order of rows has no effect.
constexpr std::array kKinds{
    Kind{Enum_MonsterName::LangYao, create<LangYao>},
    Kind{Enum_MonsterName::HaoJiaoLangYao, create<HaoJiaoLangYao>},
    Kind{Enum_MonsterName::YouHun, create<YouHun>},
    Kind{Enum_MonsterName::DaoLang, create<DaoLang>},
    Kind{Enum_MonsterName::GongJianShou, create<GongJianShou>},
    Kind{Enum_MonsterName::ZuanFeng, create<ZuanFeng>},
    Kind{Enum_MonsterName::ZuanDiShu, create<ZuanDiShu>},
    Kind{Enum_MonsterName::XiaoRuan, create<XiaoRuan>},
    Kind{Enum_MonsterName::HuangShuLang, create<HuangShuLang>},
    Kind{Enum_MonsterName::HuLiJing, create<HuLiJing>},
    Kind{Enum_MonsterName::BaoXiangNiuMo, create<BaoXiangNiuMo>},
    Kind{Enum_MonsterName::ZhanGuNiuMo, create<ZhanGuNiuMo>},
    Kind{Enum_MonsterName::ShanXiongGuai, create<ShanXiongGuai>},
    Kind{Enum_MonsterName::HuoYanZhanChe, create<HuoYanZhanChe>},
    Kind{Enum_MonsterName::ZhuTouGuai, create<ZhuTouGuai>},
    Kind{Enum_MonsterName::NiuMoShiWei, create<NiuMoShiWei>},
    Kind{Enum_MonsterName::BaiGuJing, create<BaiGuJing>},
    Kind{Enum_MonsterName::YinJiao, create<YinJiao>},
    Kind{Enum_MonsterName::JinJiao, create<JinJiao>},
    Kind{Enum_MonsterName::HongHaiEr, create<HongHaiEr>},
    Kind{Enum_MonsterName::NiuMoWang, create<NiuMoWang>},
    Kind{Enum_MonsterName::XiaoXiaoRuan, create<XiaoXiaoRuan>},
    Kind{Enum_MonsterName::DunPai, create<DunPai>},
    Kind{Enum_MonsterName::ShengYing, create<ShengYing>},
    Kind{Enum_MonsterName::BaiGuZhua, create<BaiGuZhua>},
    Kind{Enum_MonsterName::JvCha, create<JvCha>},
};

}  // namespace

// Returns null for a kind without a row, after a warning, so callers must be ready for that.
BaseMonster* BaseMonster::createMonster(const S_CustomMoster& record) {
    const auto kind = std::ranges::find(kKinds, record.kind(), &Kind::name);
    if (kind == kKinds.end()) {
        // The warning shows the record's id, while the search went by kind().
        Log::warning("there is no monster of kind " + std::to_string(record.id));
        return nullptr;
    }
    BaseMonster* monster = kind->create();
    // Runs only after the whole object has been built, so the parts added by the derived class
    // exist by then. A new monster must not be used before this call.
    monster->initMonster(record);
    return monster;
}

}  // namespace peach
