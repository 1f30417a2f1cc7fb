/*
 * Doubles the guard's speed between the fence line and mid-field, and keeps a phase that picks its
 * animation. The speed follows from position alone, while the phase also counts a summoned guard
 * as charging. Such a guard therefore shows the charge higher up too, but runs at double speed
 * only in the band.
 */
#include "enemies/walkers/NiuMoShiWei.h"

#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kChargePace = 2;
constexpr float kWindedIntervalFactor = 2;

}  // namespace

bool NiuMoShiWei::isInChargeBand() const {
    return getY() > field::kFenceLine && getY() <= field::kCentre.y;
}

float NiuMoShiWei::getMonsterMoveSpeed() const {
    return BaseMonster::getMonsterMoveSpeed() * (isInChargeBand() ? kChargePace : 1);
}

void NiuMoShiWei::move() {
    if (state != Enum_MonsterState::Walk) return;
    // Direction and band are read before the base move, which may change both.
    const bool goesDown = walkDirection == Enum_MonsterAi::Down;
    const bool charges = isSummoned || isInChargeBand();
    BaseMonster::move();
    if (!goesDown) return;

    // Only the change from Walking to Charging starts the animation; without the old phase it
    // would start afresh on every step.
    const Phase before = std::exchange(phase, charges ? Phase::Charging : Phase::Walking);
    if (charges && before == Phase::Walking) {
        talk(Enum_MonsterTalk::Hurt, kSeldom);
        body->play("skill_1");
    }
}

void NiuMoShiWei::onFrameEvent(std::string_view event) {
    // A dying guard leaves the event to the base, so the charge can't play over its death.
    if (event != "skill_1" || isDying()) return BaseMonster::onFrameEvent(event);
    playSound(Sfx::BullCharge);
    body->play("skill_2");
}

void NiuMoShiWei::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Hurt) return flinch();
    BaseMonster::setState(next);
    const bool walks = state == Enum_MonsterState::Walk && !isHaveBuff(Enum_MonsterBuff::Frozen);
    if (walks && phase == Phase::Charging) body->play("skill_1");
}

void NiuMoShiWei::flinch() {
    talk(Enum_MonsterTalk::Hurt, kSeldom);
    if (isInChargeBand()) return flashRed();
    body->setOpacity(kOpaque);
    halt("hurt");
}

void NiuMoShiWei::setBuff(Enum_MonsterBuff buff) {
    BaseMonster::setBuff(buff);
    if (buff != Enum_MonsterBuff::Summon) return;
    monsterDate.hp /= 2;
    isSummoned = true;
}

/// A guard whose slow wears off in mid-charge goes on striking as slowly.
void NiuMoShiWei::speedCutTimer() {
    BaseMonster::speedCutTimer();
    // Set after the base call so that it has the last word: a base interval of 1.5 seconds becomes
    // 3.
    if (phase == Phase::Charging) monsterDate.attackInterval = baseMonsterDate.attackInterval * kWindedIntervalFactor;
}

}  // namespace peach
