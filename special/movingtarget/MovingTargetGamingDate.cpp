/*
 * Holds what the parts of the gallery share: the kind drawn for each row, which loading and
 * queueing read later, and the list of living targets, which is emptied with the field.
 */
#include "special/movingtarget/MovingTargetGamingDate.h"

#include "platform/core/Random.h"
#include "special/movingtarget/MovingTargetMonster.h"

namespace peach {
namespace {

Enum_MonsterName drawKind(std::initializer_list<Enum_MonsterName> kinds) {
    return kinds.begin()[randomBelow(static_cast<int>(kinds.size()))];
}

}  // namespace

MovingTargetGamingDate::MovingTargetGamingDate()
    : SpecialGamingDate({.hudLayout = "FruitUI/movingTarget.json",
                         .hudLand = Land::BlossomValley,
                         .baseScore = 20'000,
                         .fruitNum = 45,
                         .clock = 9000,
                         .targetScore = 5000}) {}

void MovingTargetGamingDate::setMovtingTaget() {
    using enum Enum_MonsterName;
    initInfo();
    // The keys count from 1, as row numbers do, so key 1 belongs to entry 0 of `kGalleryRows`.
    // Each batch of a row takes its kind from here.
    rowKinds[1] = drawKind({ZuanFeng, GongJianShou});
    rowKinds[2] = drawKind({LangYao, XiaoRuan, DaoLang});
    rowKinds[3] = drawKind({ShanXiongGuai, ZhuTouGuai, ZhanGuNiuMo});
}

void MovingTargetGamingDate::clearField() {
    SpecialGamingDate::clearField();
    fieldMonsters.clear();
}

}  // namespace peach
