#include "tools/driver/autoplay/BattleTactics.h"

#include "battle/field/Field.h"
#include "battle/launcher/AmmoBorder.h"
#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"

namespace peach::tactics {
namespace {

// In plain shots of the loaded fruit.
constexpr float kWorthABurst = 4;
constexpr float kTooMuch = 5;

constexpr float kAttackerUrgency = 150;

/// Danger is measured in pixels walked. These kinds count as that much further down than they are.
constexpr float urgencyOf(Enum_MonsterName kind) {
    using enum Enum_MonsterName;
    switch (kind) {
        case BaiGuZhua:
        case JvCha: return 400;  // about to strike the fence
        case ZhanGuNiuMo:
        case HuLiJing: return 300;  // they make all the others harder to kill
        case YouHun: return 170;    // no fence holds it
        case DaoLangGuDui:
        case GongJianShouGuDui:
        case HaoJiaoLangYao:
        case ZuanFeng:
        case BaoXiangNiuMo: return 120;  // cheap now, and dear or gone later
        case DunPai: return -field::kHeight;
        default: return isBoss(kind) ? -200 : 0;  // a boss keeps its distance, and its summons do not
    }
}

const S_FruitInfo& getLoadedFruit() {
    return battle().userInfo.fruits[battle().gunLayer->getCurrentFruitName()];
}

auto getExposedMonsters() {
    return battle().fieldMonsters | std::views::filter(&BaseMonster::isExposed);
}

float getShotsToClearField() {
    float hp = 0;
    for (const BaseMonster* monster : getExposedMonsters()) hp += monster->getHp();
    return hp / getLoadedFruit().fruitDate.attack;
}

}  // namespace

float dangerOf(const BaseMonster& monster) {
    const float attacking = monster.getState() == Enum_MonsterState::Attack ? kAttackerUrgency : 0;
    return std::max(field::kTop - monster.getY() + urgencyOf(monster.getKind()) + attacking, 1.f);
}

bool wantsCharge() {
    auto monsters = getExposedMonsters();
    const auto worst = std::ranges::max_element(monsters, {}, [](const BaseMonster* each) { return dangerOf(*each); });
    if (worst == monsters.end()) return true;
    return !(*worst)->isHitBy(Enum_BulletState::Normal) || (*worst)->getHp() > getLoadedFruit().fruitDate.attack;
}

bool wantsBurst() {
    return getShotsToClearField() >= kWorthABurst;
}

Enum_FruitName chooseFruit() {
    const S_FruitInfo* best = &getLoadedFruit();
    if (hasAmmo(*best) && getShotsToClearField() < kTooMuch) return best->name;

    for (const Enum_FruitName carried : battle().userInfo.selectedFruits) {
        const S_FruitInfo& fruit = battle().userInfo.fruits[carried];
        if (hasAmmo(fruit) && (!hasAmmo(*best) || fruit.fruitDate.attack > best->fruitDate.attack)) best = &fruit;
    }
    return best->name;
}

}  // namespace peach::tactics
