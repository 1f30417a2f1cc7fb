/*
 * Alternates two skills: skillTimer() starts one, and its end, told by answer() or by the
 * skillEnd_1 event, books the next through useAfterPatrol(). The rope takes hold on the
 * animation's skill_1 event, not when the timer fires.
 */
#include "enemies/bosses/YinJiao.h"

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/Gun.h"
#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr int kQuiz = 1;
constexpr int kRope = 2;

}  // namespace

void YinJiao::skillTimer() {
    setState(Enum_MonsterState::Stand);
    if (nextSkill == kRope) return body->play("skill_1");
    playSound(Sfx::QuizAsk);
    useSkill(Enum_MonsterSkill::Question);
}

void YinJiao::answer(bool right) {
    // An answer that comes in while he is dying must not book another skill.
    if (isDying()) return;
    answeredRight = right;
    if (!right) battle().gameIconLayer->initInfo();
    playSound(right ? Sfx::QuizRight : Sfx::QuizWrong);
    useAfterPatrol(kRope);
}

void YinJiao::onFrameEvent(std::string_view event) {
    if (event == "skill_1") {
        summonFollowers();
        playSound(Sfx::Rope);
        battle().gun->setBuff(Enum_GunBuff::Rope);
    } else if (event == "skillEnd_1") {
        useAfterPatrol(answeredRight ? kQuiz : kRope);
    } else {
        BaseBossMonster::onFrameEvent(event);
    }
}

}  // namespace peach
