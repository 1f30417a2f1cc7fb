/*
 * Brings a monster down to the lower band to patrol there, and has it blow a horn at intervals.
 * moveUpSkillTimer() starts the movement and sets isBlowing; the skillEnd event clears it, hands
 * out the buff and lets him walk on. A hit must not break that chain, so setState() keeps Hurt
 * from the base class while he blows.
 */
#include "enemies/support/HaoJiaoLangYao.h"

#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kHornInterval = 10;
constexpr float kBreathSeconds = 0.5f;

}  // namespace

void HaoJiaoLangYao::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Attack) {
        state = next;
    } else if (next == Enum_MonsterState::Hurt && isBlowing) {
        // The horn goes on through the flash.
        talk(Enum_MonsterTalk::Hurt, kSeldom);
        flashRedEvenIfSlowed();
    } else {
        BaseMonster::setState(next);
        // Each stagger in the band starts the ten seconds anew.
        if (next == Enum_MonsterState::Hurt && isInLowerBand()) restartHornClock();
    }
}

void HaoJiaoLangYao::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (walkDirection != Enum_MonsterAi::Down) {
        patrol();
    } else if (isEnteringField()) {
        BaseMonster::move();
        moveUpSkillTimer();
    } else if (isInLowerBand()) {
        turnToEitherSide();
        setState(Enum_MonsterState::Idle);
        // He blows at once on reaching the band, and the clock brings the later calls.
        moveUpSkillTimer();
        restartHornClock();
    } else {
        BaseMonster::move();
    }
}

void HaoJiaoLangYao::restartHornClock() {
    unschedule(&HaoJiaoLangYao::moveUpSkillTimer);
    schedule(&HaoJiaoLangYao::moveUpSkillTimer, kHornInterval);
}

void HaoJiaoLangYao::moveUpSkillTimer() {
    if (!isTarget()) return;
    isBlowing = true;
    halt("skill");
    talk(Enum_MonsterTalk::Skill, kOften);
    run(after(kBreathSeconds, [] { playSound(Sfx::WarHorn); }));
}

void HaoJiaoLangYao::onFrameEvent(std::string_view event) {
    // If he dies while blowing, nobody is hurried.
    if (event != "skillEnd" || isDying()) return BaseMonster::onFrameEvent(event);
    isBlowing = false;
    for (BaseMonster* monster : battle().fieldMonsters) monster->setBuff(Enum_MonsterBuff::SpeedUp);
    walkOn();
}

}  // namespace peach
