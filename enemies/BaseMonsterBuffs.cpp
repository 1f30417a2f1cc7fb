// A monster's buffs, with their effects and clocks.

#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/GameDateManager.h"
#include "platform/nodes/ParticleSystem.h"

namespace peach {
namespace {

namespace z {
constexpr int kIce = 13;
constexpr int kShield = 14;
constexpr int kCure = 15;
constexpr int kSparks = 17;
constexpr int kBlast = 18;
constexpr int kSpeed = 20;
}  // namespace z

// The ring stands slightly above the monster's origin. Its watch looks every 0.1 seconds, so it
// starts to fade in at most about that long after the monster has entered the field.
constexpr Vec2 kRingPlace{0, 14};
constexpr float kRingWatchSeconds = 0.1f;
constexpr float kSummonSeconds = 0.5f;
constexpr float kHitEffectSeconds = 2;
constexpr float kEffectEndSeconds = 0.4f;

constexpr Vec2 kIcePlace{0, 25};
constexpr float kFrozenSeconds = 5;

constexpr float kCureScale = 0.4f;
constexpr float kCureSeconds = 1.5f;

constexpr float kSlowPace = 0.5f;
constexpr Color kSlowTint{68, 241, 255};
constexpr float kSlowTick = 0.1f;
// The slow clock counts up in seconds, and the effect ends at 10. A hit that starts it at 5
// therefore lasts about 5 seconds, and one that starts it at 0 lasts about 10.
constexpr float kSlowClockAtHit = 5;
constexpr float kSlowClockAtEnd = 10;

constexpr float kQuickPace = 1.3f;
constexpr float kQuickSeconds = 5;

}  // namespace

// Only Frozen, Defence, SlowDown and SpeedUp are recorded in buffs here. The others act at once,
// and RemoveDefence takes Defence back out instead of being stored itself.
void BaseMonster::setBuff(Enum_MonsterBuff buff) {
    switch (buff) {
        case Enum_MonsterBuff::Appear: return appearInRing();
        case Enum_MonsterBuff::Summon: return answerSummons();
        case Enum_MonsterBuff::Frozen: return freeze();
        case Enum_MonsterBuff::Defence: return setDefended(true);
        case Enum_MonsterBuff::RemoveDefence: return setDefended(false);
        case Enum_MonsterBuff::Cure: return cure();
        case Enum_MonsterBuff::SlowDown: return slowDown();
        case Enum_MonsterBuff::SpeedUp: return speedUp();
        case Enum_MonsterBuff::ElectricHit:
            return removeArmatureAfter(addEffect("bulletEffects", "electric", {}, z::kSparks), kHitEffectSeconds);
        case Enum_MonsterBuff::ExplodeHit:
            return removeArmatureAfter(addEffect("bulletEffects", "attack", {0, halfHeight}, z::kBlast),
                                       kHitEffectSeconds);
    }
}

Armature* BaseMonster::addEffect(std::string_view animation, std::string_view movement, Vec2 at, int z) {
    return addArmatureAt(at, make<Armature>(animation, movement), this, z);
}

float BaseMonster::getArmatureSpeed() const {
    return getPace(kSlowPace);
}

// The factors multiply, so a monster both quickened and slowed by half goes at 1.3 * 0.5 = 0.65 of
// its pace. The value is worked out from buffs at each call, so nothing has to be restored when a
// buff ends, but buffs must be changed before the pace is asked for.
float BaseMonster::getPace(float slowed) const {
    return (isHaveBuff(Enum_MonsterBuff::SpeedUp) ? kQuickPace : 1) *
           (isHaveBuff(Enum_MonsterBuff::SlowDown) ? slowed : 1);
}

float BaseMonster::getMonsterMoveSpeed() const {
    return monsterDate.speed * getPace(kSlowPace);
}

// Below the top line the monster enters the field at once and its body fades in here. Above it the
// body stays invisible until enterField() fades it in on the march.
void BaseMonster::appearInRing() {
    body->setOpacity(0);
    if (getY() < field::kTop) {
        battle().enterField(this);
        body->run(fadeIn(kAppearSeconds));
    }

    Armature* ring = addEffect("monsterEffect", "redAperture", kRingPlace);
    ring->setOpacity(0);
    ring->run(repeatForever(after(kRingWatchSeconds, [this, ring] {
        if (!isInField) return;
        // The repeating watch has to end here, or it would start another fade at every later tick.
        ring->stopAllActions();
        ring->run(fadeIn(kAppearSeconds));
    })));
}

// Drops are cleared in the base data as well, so a later copy from it cannot bring them back.
// move() acts only in the Walk state, so the Idle monster stands still until walkOn() is called
// half a second later.
void BaseMonster::answerSummons() {
    monsterDate.drops = baseMonsterDate.drops = {};
    heedWarDrums();
    addEffect("bossEffect", "summon", {});
    setState(Enum_MonsterState::Idle);
    run(after(kSummonSeconds, [this] { walkOn(); }));
    appearInRing();
}

// The timer is asked for before the check for a repeated freeze. A monster that is already frozen
// gets no second block of ice, so iceEffect always refers to the one that frozenTimer() has to
// break.
void BaseMonster::freeze() {
    scheduleOnce(&BaseMonster::frozenTimer, kFrozenSeconds);
    if (!buffs.insert(Enum_MonsterBuff::Frozen).second) return;
    stopMoving();
    unschedule(&BaseMonster::attackTimer);
    body->pausePlayback();
    iceEffect = addEffect("skillAnimation", "frozen_1", kIcePlace, z::kIce);
}

void BaseMonster::frozenTimer() {
    buffs.erase(Enum_MonsterBuff::Frozen);
    iceEffect->play("frozen_2");
    // The pointer is cleared at once although the ice takes 0.4 seconds to go, so a new freeze in
    // that time can store its own block.
    removeArmatureAfter(std::exchange(iceEffect, nullptr), kEffectEndSeconds);
    walkOn();
}

void BaseMonster::heedWarDrums() {
    if (battle().warDrumCount > 0) setBuff(Enum_MonsterBuff::Defence);
}

// Removing a defence that is not there is allowed: the erase finds nothing and the removal gets a
// null pointer. perish() calls it this way for every monster. The overhead signs are arranged in
// both cases because the speed sign shows only while there is no shield.
void BaseMonster::setDefended(bool defended) {
    if (!defended) {
        buffs.erase(Enum_MonsterBuff::Defence);
        removeArmatureFromParent(std::exchange(shieldEffect, nullptr));
    } else if (buffs.insert(Enum_MonsterBuff::Defence).second) {
        shieldEffect = addEffect("skillAnimation", "defence", {0, 2 * halfHeight}, z::kShield);
    }
    arrangeOverhead();
}

// The amount healed is the attack value of the HuLiJing kind, whoever is cured. With 80 hp, 50
// healed and a limit of 100, the result is 100.
void BaseMonster::cure() {
    const float healed = GameDateManager::getMonsterDate(Enum_MonsterName::HuLiJing).attack;
    monsterDate.hp = std::min(monsterDate.hp + healed, getCureLimit());

    Node* sparkle = addChild(make<ParticleSystem>("cure.plist"), z::kCure);
    sparkle->setScale(kCureScale);
    sparkle->run(sequence(delay(kCureSeconds), removeSelf()));
}

void BaseMonster::slowDown() {
    buffs.insert(Enum_MonsterBuff::SlowDown);
    // A clock already past 5 is kept, so a hit at 7 still leaves about 3 seconds.
    slowClock = std::max(slowClock, kSlowClockAtHit);
    // Starting from the base interval keeps repeated hits from adding up: a base of 2 becomes 4,
    // and stays 4 at the next hit.
    monsterDate.attackInterval = baseMonsterDate.attackInterval / kSlowPace;
    body->setColor(kSlowTint);
    body->setSpeedScale(getArmatureSpeed());
    unschedule(&BaseMonster::speedCutTimer);
    schedule(&BaseMonster::speedCutTimer, kSlowTick);
}

void BaseMonster::speedCutTimer() {
    slowClock += kSlowTick;
    if (slowClock < kSlowClockAtEnd) return;

    unschedule(&BaseMonster::speedCutTimer);
    // With the clock back at 0, the next slowing hit starts again from 5.
    slowClock = 0;
    buffs.erase(Enum_MonsterBuff::SlowDown);
    monsterDate.attackInterval = baseMonsterDate.attackInterval;
    body->setColor(colors::kWhite);
    body->setSpeedScale(getArmatureSpeed());
}

void BaseMonster::speedUp() {
    if (buffs.insert(Enum_MonsterBuff::SpeedUp).second) {
        speedEffect = addEffect("haoJiaoLangYao", "jiasu_effect", {0, 2 * halfHeight}, z::kSpeed);
        arrangeOverhead();
    }
    scheduleOnce(&BaseMonster::speedUpTimer, kQuickSeconds);
    body->setSpeedScale(getArmatureSpeed());
}

// perish() calls this directly as well as the timer. The check on erase makes a call without the
// buff do nothing, so speedEffect is not null when it is handed on.
void BaseMonster::speedUpTimer() {
    if (buffs.erase(Enum_MonsterBuff::SpeedUp) == 0) return;
    removeArmatureAfter(std::exchange(speedEffect, nullptr), kEffectEndSeconds);
    body->setSpeedScale(getArmatureSpeed());
}

}  // namespace peach
