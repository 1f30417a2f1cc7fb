/*
 * Decides what a shot or a prop does to a practice monster, and when its death moves the tutorial
 * on. A shot's hurt() fetches the current step and either kills outright or shows a hit that costs
 * no hp; a prop's hurt() ignores the step, and there the mammon alone kills. When the victim is
 * freed, freeMemory() reads the step again and, if the lesson is done, posts the notice that
 * GuideLayer waits for. setState() and setBuff() narrow the base class's reactions, so that a hit
 * leads back to standing instead of walking.
 */
#include "battle/tutorial/GuideMonster.h"

#include <array>

#include "battle/field/SpeechBubble.h"
#include "battle/shots/BulletEnums.h"
#include "battle/state/GamingDate.h"
#include "battle/tutorial/GuideLayer.h"
#include "battle/tutorial/TimedModeSteps.h"
#include "enemies/MonsterRules.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Notifications.h"

namespace peach {
namespace {

constexpr float kBubbleHeight = 80;
constexpr int kFirstBuffTag = 10;

constexpr int kCopperLootPercent = 50;
constexpr float kLootChance = 100;
constexpr std::array kCopperLoot{DropChance{Enum_PropsName::Copper, kLootChance}};
constexpr std::array kGoldLoot{DropChance{Enum_PropsName::Gold, kLootChance}};

// At the charged-shot step a Normal shot gives false and any other kind true; at kEnterBattle and
// kBurst every shot kills. At kMammon none does, so the crowd stays up until the prop is used.
bool isFatal(const S_GuideInfo& guide, Enum_BulletState shot) {
    if (guide.kind != Enum_GuideState::PvpGuide) return false;
    if (guide.step == pvp_step::kChargedShot) return shot != Enum_BulletState::Normal;
    return guide.step == pvp_step::kEnterBattle || guide.step == pvp_step::kBurst;
}

/// One victim proves that a shot is mastered; the burst and the mammon have to clear the field.
bool endsLesson(const S_GuideInfo& guide) {
    if (guide.kind != Enum_GuideState::PvpGuide) return false;
    if (guide.step == pvp_step::kBurst || guide.step == pvp_step::kMammon) return battle().fieldMonsters.empty();
    return guide.step == pvp_step::kEnterBattle || guide.step == pvp_step::kChargedShot;
}

}  // namespace

void GuideMonster::initMonster(const S_CustomMoster& record) {
    BaseMonster::initMonster(record);
    if (getKind() == Enum_MonsterName::YouHun) talk(Enum_MonsterTalk::Normal);
}

void GuideMonster::talk(Enum_MonsterTalk kind) {
    if (Node* bubble = showTalkBubble(kind, kBubbleHeight)) bubble->run(repeatForever(rockBubble()));
}

void GuideMonster::setState(Enum_MonsterState next) {
    if (state == Enum_MonsterState::Dead) return;
    state = next;
    switch (next) {
        // Dead needs its own case: `state` is already Dead here, so the base class would return at
        // once. Its reportDeath() is left out.
        case Enum_MonsterState::Dead: playSound(Sfx::MonsterDeath); break;
        case Enum_MonsterState::Hurt: flinch(); break;
        case Enum_MonsterState::Attack: break;
        default: BaseMonster::setState(next);
    }
}

void GuideMonster::flinch() {
    if (getKind() != Enum_MonsterName::NiuMoWang) return body->play("hurt");
    body->stopAllActions();
    flashRed();
}

void GuideMonster::setBuff(Enum_MonsterBuff buff) {
    const int tag = kFirstBuffTag + toInt(buff);
    removeArmatureFromParent(static_cast<Armature*>(getChildByTag(tag)));

    using enum Enum_MonsterBuff;
    // Other buffs, slowing and freezing among them, end here. Each one let through must add an
    // armature in the base class, or back() would tag an unrelated effect.
    if (buff != Appear && buff != ElectricHit && buff != ExplodeHit) return;
    BaseMonster::setBuff(buff);
    armatures.back()->setTag(tag);  // the effect that the buff has just brought
}

void GuideMonster::hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) {
    if (isDying()) return;

    hitDirection = direction;
    guideInfo = GameDateManager::getInstance().getGuideInfo();
    if (isFatal(guideInfo, shot)) {
        monsterDate.hp = 0;
        return kill(fruit.name, DeathManner::Shot);
    }
    sufferFruit(fruit.name);
    setState(Enum_MonsterState::Hurt);
}

void GuideMonster::hurt(Enum_PropsName prop) {
    if (isDying() || prop == Enum_PropsName::IceSnow) return;
    if (prop != Enum_PropsName::Mammon) return setState(Enum_MonsterState::Hurt);

    // A roll of 49 gives copper and 50 gives gold. A lifeless kind keeps the drops it was loaded
    // with.
    if (!isLifeless(getKind())) monsterDate.drops = randomBelow(100) < kCopperLootPercent ? kCopperLoot : kGoldLoot;
    dead(prop);
}

void GuideMonster::onFrameEvent(std::string_view event) {
    if (event == "hurtEnd") setState(Enum_MonsterState::Stand);
}

/// One that is merely cleared away with its battle has taught nothing.
void GuideMonster::freeMemory() {
    // The step may have changed since the hit, so the copy taken in hurt() is not relied on.
    guideInfo = GameDateManager::getInstance().getGuideInfo();
    if (isDying() && endsLesson(guideInfo)) Notifications::post(GuideLayer::kNextNotice);
    BaseMonster::freeMemory();
}

}  // namespace peach
