/*
 * Arms a ten-second timer on entering the field and on each unfrozen return to walking inside it.
 * A hit cancels the timer, so the cloud needs ten undisturbed seconds.
 */
#include "enemies/tricksters/HuangShuLang.h"

#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kSmokeInterval = 10;
constexpr float kStrainSeconds = 0.5f;

}  // namespace

void HuangShuLang::move() {
    // setState arms the timer only when he is already in the field, so the step that enters it has
    // to do so here.
    if (state == Enum_MonsterState::Walk && isEnteringField()) scheduleOnce(&HuangShuLang::fartTimer, kSmokeInterval);
    BaseMonster::move();
}

void HuangShuLang::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Hurt) {
        body->stopAllActions();
        unschedule(&HuangShuLang::fartTimer);
    }
    const bool walks = next == Enum_MonsterState::Walk && !isHaveBuff(Enum_MonsterBuff::Frozen);
    if (walks && isInField && field::spans(getY())) scheduleOnce(&HuangShuLang::fartTimer, kSmokeInterval);
    BaseMonster::setState(next);
}

void HuangShuLang::fartTimer() {
    if (!isTarget()) return;
    talk(Enum_MonsterTalk::Skill, kOften);
    if (getY() <= field::kFenceLine) return;

    playSound(Sfx::WeaselStink);
    halt("skill");
    // The delay runs on the body, so a hit within this half second stops it, and the cloud with
    // it.
    body->run(after(kStrainSeconds, [this] {
        walkOn();
        useSkill(Enum_MonsterSkill::Shoot);
    }));
}

}  // namespace peach
