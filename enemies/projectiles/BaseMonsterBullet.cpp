/*
 * Picks the projectile class for a caster, draws it with the caster's own armature, and has the
 * gun layer forget it when it is freed. Creation does not launch it: the body is built and the
 * flight begins in initBullet().
 */
#include "enemies/projectiles/BaseMonsterBullet.h"

#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/projectiles/FallingBullets.h"
#include "enemies/projectiles/HuangShuLangBullet.h"
#include "enemies/projectiles/ZuanDiShuBullet.h"
#include "foundation/data/GameDateManager.h"

namespace peach {

// A new kind of projectile needs a case here. Test the result for null before calling initBullet()
// on it.
BaseMonsterBullet* BaseMonsterBullet::createMonsterBullet(Enum_MonsterName caster) {
    switch (caster) {
        case Enum_MonsterName::GongJianShou: return make<GongJianShouBullet>();
        case Enum_MonsterName::ZuanDiShu: return make<ZuanDiShuBullet>();
        case Enum_MonsterName::HuangShuLang: return make<HuangShuLangBullet>();
        case Enum_MonsterName::HuoYanZhanChe: return make<HuoYanZhanCheBullet>();
        case Enum_MonsterName::JinJiao: return make<JinJiaoBullet>();
        case Enum_MonsterName::HongHaiEr: return make<HongHaiErBullet>();
        default: return nullptr;
    }
}

void BaseMonsterBullet::createBody(Enum_MonsterName caster, std::string_view movement) {
    body = addArmatureToParent(make<Armature>(GameDateManager::getMonsterNameStr(caster), movement), this);
}

void BaseMonsterBullet::freeMemory() {
    // The gun layer must forget the pointer before the base class frees the node.
    battle().gunLayer->forgetMonsterBullet(this);
    BaseNode::freeMemory();
}

}  // namespace peach
