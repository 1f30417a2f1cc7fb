/*
 * Drives a monster that shells the fence by a clock of its own. move() starts fireballTimer() as
 * it enters the field, and every full count calls attackTimer(), which chooses between shooting,
 * wrecking itself and walking on. The animation's events do the rest: they launch the shot and,
 * after dead(), leave the driver behind and free the node.
 */
#include "enemies/leavers/HuoYanZhanChe.h"

#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr Vec2 kBodyPlace{0, 20};
constexpr float kFireballTick = 0.1f;
// At 0.1 seconds a tick, 500 ticks make 50 seconds between two looks for a target.
constexpr int kTicksPerFireball = 500;

}  // namespace

void HuoYanZhanChe::initMonster(const S_CustomMoster& record) {
    BaseMonster::initMonster(record);
    body->setPosition(kBodyPlace);
}

void HuoYanZhanChe::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Hurt) return shrugOffHit();
    BaseMonster::setState(next);
}

void HuoYanZhanChe::move() {
    if (state == Enum_MonsterState::Walk && isEnteringField()) schedule(&HuoYanZhanChe::fireballTimer, kFireballTick);
    BaseMonster::move();
}

void HuoYanZhanChe::fireballTimer() {
    if (isHaveBuff(Enum_MonsterBuff::Frozen) || ++fireballClock < kTicksPerFireball) return;
    fireballClock = 0;
    // Once it is below the fence line, the clock stops instead of looking again.
    if (getY() >= field::kFenceLine) {
        attackTimer();
    } else {
        unschedule(&HuoYanZhanChe::fireballTimer);
    }
}

void HuoYanZhanChe::attackTimer() {
    if (!isTarget()) return;
    if (battle().findFenceBelow(getX())) {
        talk(Enum_MonsterTalk::Skill, kOften);
        state = Enum_MonsterState::Attack;
        halt("attack");
    } else if (touchesFence()) {
        kill(Enum_FruitName::Peach, DeathManner::Shot);
    } else {
        walkOn();
    }
}

void HuoYanZhanChe::onFrameEvent(std::string_view event) {
    if (event == "attack") {
        playSound(Sfx::FireballLaunch);
        useSkill(Enum_MonsterSkill::Shoot);
    } else if (event == "dead") {
        playSound(Sfx::ChariotWreck);
        if (!leavesNoChild) leaveBehind(Enum_MonsterName::ShengYing);
    } else if (event == "deadEnd") {
        perishSilently();
        freeMemory();
    } else {
        BaseMonster::onFrameEvent(event);
    }
}

void HuoYanZhanChe::bossDead() {
    // Set before the base call, so that the dead event finds it whenever it comes and leaves no
    // driver.
    leavesNoChild = true;
    BaseMonster::bossDead();
}

/// The events of the movement do the rest.
void HuoYanZhanChe::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    setState(Enum_MonsterState::Inactive);
    // This ends the fireball clock too.
    unscheduleAll();
    body->play("dead");
}

}  // namespace peach
