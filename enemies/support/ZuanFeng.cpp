/*
 * Runs in two phases that go one way only. Scouting walks down until a hit he survives or the
 * lower band turns him; Fleeing climbs past the top, calls the reinforcements once and frees him
 * out of sight. The phase also decides which barriers hold him, which walking animation plays and
 * how he dies.
 */
#include "enemies/support/ZuanFeng.h"

#include <ranges>

#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"

namespace peach {
namespace {

constexpr float kFleeingSpeed = 60;
constexpr float kOutOfSight = 774;

}  // namespace

void ZuanFeng::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Attack) return;
    if (next == Enum_MonsterState::Hurt) {
        talk(Enum_MonsterTalk::Hurt, kSeldom);
        // The state is set directly, without the base handler. As move acts only in Walk, he stays
        // put until something sets him walking again.
        state = next;
        return halt("skill_1_1");
    }
    BaseMonster::setState(next);
    if (next == Enum_MonsterState::Walk && phase == Phase::Fleeing) body->play("skill_1_2");
}

void ZuanFeng::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (phase == Phase::Fleeing) {
        flee();
    } else if (getY() <= field::kLowerBandTop) {
        turnTail();
        halt("skill_1_1");
        talk(Enum_MonsterTalk::Skill, kOften);
    } else if (!checkAttackBarrier()) {
        BaseMonster::move();
    }
}

void ZuanFeng::turnTail() {
    phase = Phase::Fleeing;
    monsterDate.hp = 1;
}

void ZuanFeng::flee() {
    // Written on every step, so a change made to the speed during the flight does not last.
    monsterDate.speed = kFleeingSpeed;
    // Barriers hold him only up to the top edge; above it he can no longer be stopped.
    if (getY() <= field::kTop && checkAttackBarrier()) return;
    if (getY() > field::kTop && isInField) getAway();
    // Returns at once, since the monster must not be touched after it is freed.
    if (getY() > kOutOfSight) return freeMemory();
    setY(getY() + getStep());
}

void ZuanFeng::getAway() {
    // Cleared first thing, so flee comes here once and the reinforcements are called once.
    isInField = false;
    setDying(true);
    body->run(fadeOut(1));
    useSkill(Enum_MonsterSkill::Formation);
    leaveUnreported();
}

/// On his way up, a barrier on any side holds him.
BaseAttackBarrier* ZuanFeng::checkAttackBarrier() const {
    if (phase == Phase::Scouting) return BaseMonster::checkAttackBarrier();
    for (BaseAttackBarrier* barrier : battle().attackBarriers | std::views::reverse) {
        if (touches(barrier->getHitBox())) return barrier;
    }
    return nullptr;
}

void ZuanFeng::hurt(const S_FruitDate& fruit, Enum_BulletState /*shot*/, Vec2 direction) {
    if (isDying()) return;
    hitDirection = direction;
    if (loseHp(fruit.attack)) return kill(fruit.name, DeathManner::Shot);

    talk(Enum_MonsterTalk::Skill, kOften);
    turnTail();
    // The box is shifted by 10 while he flees, so it must be fitted after turnTail has changed the
    // phase.
    setBoundingBox();
    setState(Enum_MonsterState::Hurt);
    sufferFruit(fruit.name);
}

void ZuanFeng::hurt(Enum_PropsName prop) {
    BaseMonster::hurt(prop);
    if (!isDying()) turnTail();
}

void ZuanFeng::dead(Enum_FruitName fruit, DeathManner manner) {
    perish();
    const std::string_view movement = phase == Phase::Scouting ? "deadNormal" : "dead_2";
    if (manner == DeathManner::Shot) {
        flyAway(movement);
    } else if (fruit == Enum_FruitName::Sapodilla) {
        playDeath(fruit, manner);
    } else {
        fadeAway(movement);
    }
}

}  // namespace peach
