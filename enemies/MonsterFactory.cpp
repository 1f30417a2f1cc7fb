#include <array>

#include "enemies/walkers/BaoXiangNiuMo.h"
#include "enemies/walkers/LangYao.h"
#include "enemies/walkers/NiuMoShiWei.h"
#include "enemies/walkers/YouHun.h"
#include "enemies/walkers/ZhuTouGuai.h"
#include "foundation/data/Levels.h"
#include "platform/core/Log.h"

namespace peach {
namespace {

struct Kind {
    Enum_MonsterName name;
    BaseMonster* (*create)();
};

template <class Monster>
BaseMonster* create() {
    return make<Monster>();
}

constexpr std::array kKinds{
    Kind{Enum_MonsterName::LangYao, create<LangYao>},
    Kind{Enum_MonsterName::YouHun, create<YouHun>},
    Kind{Enum_MonsterName::BaoXiangNiuMo, create<BaoXiangNiuMo>},
    Kind{Enum_MonsterName::ZhuTouGuai, create<ZhuTouGuai>},
    Kind{Enum_MonsterName::NiuMoShiWei, create<NiuMoShiWei>},
};

}  // namespace

BaseMonster* BaseMonster::createMonster(const S_CustomMoster& record) {
    const auto kind = std::ranges::find(kKinds, record.kind(), &Kind::name);
    if (kind == kKinds.end()) {
        Log::warning("there is no monster of kind " + std::to_string(record.id));
        return nullptr;
    }
    BaseMonster* monster = kind->create();
    monster->initMonster(record);
    return monster;
}

}  // namespace peach
