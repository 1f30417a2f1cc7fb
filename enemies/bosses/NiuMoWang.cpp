/*
 * Runs a boss whose stomp leads straight into a summons and, after a patrol, a pitchfork throw. No
 * next skill is booked here after the throw: the pitchfork calls `hitFance`, which starts either
 * the charge or the vertigo. Both ways end in a short `useAfter` that brings back the stomp.
 */
#include "enemies/bosses/NiuMoWang.h"

#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr int kStomp = 1;
constexpr int kThrow = 3;

constexpr float kTick = 0.1f;
constexpr float kVertigoSeconds = 10;
constexpr float kChargeStep = 10.f / 3;
constexpr int kChargeDamage = 40;
constexpr float kVanishSeconds = 1;
constexpr float kReturnSeconds = 0.5f;

}  // namespace

void NiuMoWang::onFrameEvent(std::string_view event) {
    if (event == "skill_1") {
        playSound(Sfx::BullKingStomp);
        useSkill(Enum_MonsterSkill::Vertigo);
    } else if (event == "skillEnd_1") {
        body->play("skill_2");
    } else if (event == "skill_2") {
        summonFollowers(Sfx::BullKingSummon);
    } else if (event == "skillEnd_2") {
        useAfterPatrol(kThrow);
    } else if (event == "skill_3") {
        playSound(Sfx::PitchforkThrow);
        useSkill(Enum_MonsterSkill::Pitchfork);
    } else if (event == "skillEnd_4") {
        body->play("skill_4_1");
        schedule(&NiuMoWang::chargeTimer, kTick);
    } else {
        BaseBossMonster::onFrameEvent(event);
    }
}

void NiuMoWang::hitFance(bool reached) {
    if (isDying()) return;
    if (reached) {
        body->play("skill_4");
    } else {
        setState(Enum_MonsterState::Vertigo);
    }
}

void NiuMoWang::setState(Enum_MonsterState next) {
    BaseBossMonster::setState(next);
    if (next != Enum_MonsterState::Vertigo) return;
    body->play("vertigo");
    scheduleOnce(&NiuMoWang::vertigoTimer, kVertigoSeconds);
}

void NiuMoWang::vertigoTimer() {
    useAfter(kTick, kStomp);
}

void NiuMoWang::chargeTimer() {
    // Taken before the step, so he moves once more on the tick in which he rams. A step is about
    // 3.3 pixels, or 33 a second.
    const bool hasArrived = getY() <= field::kFenceLine;
    setY(getY() - kChargeStep);
    if (hasArrived) ramFence();
}

void NiuMoWang::ramFence() {
    unschedule(&NiuMoWang::chargeTimer);
    // The pitchfork let go of its owner on landing, so this kill sends no second report that would
    // set him reeling.
    if (BaseMonster* landed = std::exchange(pitchfork, nullptr)) landed->kill(Enum_FruitName::Peach, DeathManner::Shot);
    strikeFences(kChargeDamage);

    const auto goBack = [this] {
        body->play("stand");
        // Moved between the two fades, while the body is invisible, so the jump isn't seen.
        setY(field::kLowerBandTop);
    };
    state = Enum_MonsterState::Inactive;
    body->play("pick");
    body->run(sequence(fadeOut(kVanishSeconds), call(goBack), fadeIn(kReturnSeconds),
                       call([this] { useAfter(kTick, kStomp); })));
}

}  // namespace peach
