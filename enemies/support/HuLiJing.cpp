/*
 * Posts a healer at the edge of the field and has it treat the weakest monster again and again.
 * Each heal is booked singly: takeUpPost() books the first, and every return to Walk on the field
 * books the next.
 */
#include "enemies/support/HuLiJing.h"

#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kFirstHealDelay = 5;
constexpr float kHealInterval = 10;
constexpr float kHealSeconds = 1.5f;

// A share, not an amount: 30 of 100 hp is worse off than 20 of 40.
float healthOf(const BaseMonster& monster) {
    return monster.getHp() / monster.getMaxHp();
}

}  // namespace

void HuLiJing::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (walkDirection != Enum_MonsterAi::Down) {
        patrol();
    } else if (isInField && field::spans(getY())) {
        takeUpPost();
    } else {
        BaseMonster::move();
    }
}

void HuLiJing::takeUpPost() {
    setState(Enum_MonsterState::Stand);
    setY(getY() - getStep());
    // Turning aside keeps move() from taking up the post a second time; from now on it patrols.
    walkDirection = Enum_MonsterAi::Left;
    body->run(fadeIn(kAppearSeconds));
    scheduleOnce(&HuLiJing::release, kFirstHealDelay);
}

void HuLiJing::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Walk && isHaveBuff(Enum_MonsterBuff::Frozen)) return;
    // A hit cancels the booked heal, and the wait begins again with the next Walk.
    if (next == Enum_MonsterState::Hurt) unschedule(&HuLiJing::release);
    if (next == Enum_MonsterState::Hurt || next == Enum_MonsterState::Walk) body->stopAllActions();
    if (next == Enum_MonsterState::Walk && isInField) {
        // The actions just stopped may include an unfinished fade-in.
        body->setOpacity(kOpaque);
        scheduleOnce(&HuLiJing::release, kHealInterval);
    }
    BaseMonster::setState(next);
}

void HuLiJing::release() {
    if (!isTarget()) return;
    talk(Enum_MonsterTalk::Skill, kOften);
    playSound(Sfx::FoxHeal);
    halt("skill_1");
    findPatient()->setBuff(Enum_MonsterBuff::Cure);
    body->run(after(kHealSeconds, [this] { walkOn(); }));
}

BaseMonster* HuLiJing::findPatient() {
    // It starts with itself, so there is always a patient, and on a tie the earlier one stays.
    BaseMonster* patient = this;
    for (BaseMonster* monster : battle().fieldMonsters) {
        if (monster->getKind() == Enum_MonsterName::DunPai || monster->isDying()) continue;
        if (healthOf(*monster) < healthOf(*patient)) patient = monster;
    }
    return patient;
}

}  // namespace peach
