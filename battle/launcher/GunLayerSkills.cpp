// What monsters do to the launcher's side of the screen.

#include "battle/field/Fog.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "foundation/data/GameDateManager.h"

namespace peach {
namespace {

constexpr float kStunSeconds = 3;
constexpr Vec2 kStarsPlace{0, 50};
constexpr int kStarsZ = 2;
constexpr int kStarsTag = 99;
constexpr int kProjectileZ = 3;
constexpr float kFogSeconds = 3;

}  // namespace

// Only Shoot uses the caster, and it must not be null there. Skills without a case here are
// ignored.
void GunLayer::monsterReleaseSkill(Enum_MonsterSkill skill, BaseMonster* caster, int /*argument*/) {
    switch (skill) {
        case Enum_MonsterSkill::Vertigo: return stun();
        case Enum_MonsterSkill::Shoot: return shootFrom(*caster);
        case Enum_MonsterSkill::Fog: return sweepFog(*this, kFogSeconds);
        default: return;
    }
}

void GunLayer::stun() {
    const std::string bullKing = GameDateManager::getMonsterNameStr(Enum_MonsterName::NiuMoWang);
    for (Node* fruit : getShownFruits()) {
        // Stars from an earlier stun go first, so a second one does not pile up another set.
        fruit->removeChildByTag(kStarsTag);
        fruit->addChildAt(kStarsPlace, make<Armature>(bullKing, "vertigoEffect"), kStarsZ, kStarsTag);
    }
    // With the listener off, the touch under way may not reach onTouchEnded. Its claim on
    // touchBusy and its charge are therefore given up here, or other input would stay blocked.
    battle().touchBusy = false;
    gun->stopStorage();
    touchListener->enabled = false;
    scheduleOnce(&GunLayer::vertigoTimer, kStunSeconds);
}

void GunLayer::vertigoTimer() {
    touchListener->enabled = true;
    // The fruits are gathered anew, as switching may have replaced some of them during the stun.
    for (Node* fruit : getShownFruits()) fruit->removeChildByTag(kStarsTag);
}

std::vector<Node*> GunLayer::getShownFruits() const {
    std::vector<Node*> fruits(queue.begin(), queue.end());
    std::ranges::copy(switchAnimations, std::back_inserter(fruits));
    return fruits;
}

void GunLayer::shootFrom(const BaseMonster& caster) {
    BaseMonsterBullet* bullet = BaseMonsterBullet::createMonsterBullet(caster.getKind());
    // When no projectile is made for this kind of monster, the skill has no effect.
    if (!bullet) return;
    bullet->initBullet(caster.getPosition());
    // The bullet stays on this list, and so among the game objects, until forgetMonsterBullet
    // takes it off.
    monsterBullets.emplace_back(addChild(bullet, kProjectileZ));
}

void GunLayer::forgetMonsterBullet(const BaseMonsterBullet* bullet) {
    std::erase(monsterBullets, bullet);
}

}  // namespace peach
