#pragma once

#include <span>

#include "foundation/data/Props.h"

namespace peach {

enum class Enum_MonsterName {
    None = 0,
    LangYao,            ///< the wolf
    HaoJiaoLangYao,     ///< the wolf with the horn
    YouHun,             ///< the ghost
    DaoLang,            ///< the swordsman
    GongJianShou,       ///< the archer
    ZuanFeng,           ///< the drill wind
    ZuanDiShu,          ///< the mole
    XiaoRuan,           ///< the slime
    HuangShuLang,       ///< the weasel
    HuLiJing,           ///< the fox spirit
    BaoXiangNiuMo,      ///< the treasure bull
    ZhanGuNiuMo,        ///< the war-drum bull
    ShanXiongGuai,      ///< the bear
    HuoYanZhanChe,      ///< the fire chariot
    ZhuTouGuai,         ///< the boar
    NiuMoShiWei,        ///< the bull guard
    BaiGuJing,          ///< the Bone Demon
    YinJiao,            ///< Silver Horn
    JinJiao,            ///< Golden Horn
    HongHaiEr,          ///< Red Boy
    NiuMoWang,          ///< the Bull King
    XiaoXiaoRuan,       ///< the little slime
    DaoLangGuDui,       ///< the swordsman's bone pile
    GongJianShouGuDui,  ///< the archer's bone pile
    DunPai,             ///< the bear's shield
    ShengYing,          ///< the holy child
    BaiGuZhua,          ///< the Bone Demon's claw
    JvCha,              ///< the Bull King's pitchfork
};

inline constexpr auto kMonsterKinds = enumRange(Enum_MonsterName::LangYao, Enum_MonsterName::JvCha);

constexpr bool isBoss(Enum_MonsterName kind) {
    return kind >= Enum_MonsterName::BaiGuJing && kind <= Enum_MonsterName::NiuMoWang;
}

/// One line of a drop table. Each line is rolled on its own.
struct DropChance {
    static constexpr int kCertain = 10000;

    Enum_PropsName prop = Enum_PropsName::None;
    float chance = 0;  ///< out of `kCertain`
};

/// The stats of a monster kind.
struct S_MonsterDate {
    Enum_MonsterName name = Enum_MonsterName::None;
    Enum_MonsterName seenKey = Enum_MonsterName::None;  ///< the kind that the handbook records as met
    int extraValue = 0;
    float hp = 0;      ///< before the level's scaling
    float attack = 0;  ///< for the fox spirit, what it heals
    float attackInterval = 0;
    float speed = 0;  ///< pixels a second
    int extraFlag = 0;
    float width = 0;  ///< the hit box, in grid cells
    float height = 0;
    int handbookId = 0;  ///< 0 for a kind without an entry
    int score = 0;
    int normalTalk = 0;  ///< the pictures of its talk bubbles; 0 for none
    int hurtTalk = 0;
    int skillTalk = 0;
    std::span<const DropChance> drops;  ///< in the order of the props
};

}  // namespace peach
