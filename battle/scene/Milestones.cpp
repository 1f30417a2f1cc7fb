/*
 * Two plain lookups by level number, which return an empty optional for a level that introduces
 * nothing.
 */
#include "battle/scene/Milestones.h"

namespace peach {

std::optional<Enum_MonsterName> monsterIntroducedBy(int level) {
    using enum Enum_MonsterName;
    switch (level) {
        case 1: return LangYao;
        case 2: return BaoXiangNiuMo;
        case 4: return HaoJiaoLangYao;
        case 6: return YouHun;
        case 8: return DaoLang;
        case 10: return GongJianShou;
        case 12: return ZuanFeng;
        case 14: return ZuanDiShu;
        case 17: return ZhanGuNiuMo;
        case 21: return XiaoRuan;
        case 22: return ShanXiongGuai;
        case 23: return ZhuTouGuai;
        case 48: return HuangShuLang;
        case 50: return HuLiJing;
        case 53: return HuoYanZhanChe;
        case 55: return NiuMoShiWei;
        // For such a level, 3 for instance, judgeUnlock shows no card.
        default: return {};
    }
}

std::optional<Enum_FruitName> fruitUnlockedBy(int level) {
    using enum Enum_FruitName;
    // Independent of the monsters' list: level 4 has both the card of HaoJiaoLangYao and the
    // unlocking of Pear.
    switch (level) {
        case 4: return Pear;
        case 9: return Sapodilla;
        case 13: return Pitaya;
        case 20: return Rambutan;
        default: return {};
    }
}

}  // namespace peach
