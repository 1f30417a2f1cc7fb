/*
 * Flies a weapon straight down and hands over to `attackTimer` when it lands. It can lose hp on
 * the way, but a hit that doesn't destroy it leaves its state and course alone.
 */
#include "enemies/bosses/ThrownWeapon.h"

#include "foundation/data/Levels.h"

namespace peach {

void ThrownWeapon::initMonster(const S_CustomMoster& record) {
    isInField = true;
    // The stats come from its own kind, the body from the thrower's animation.
    loadStats(record.kind());
    createBody(flight.thrower);
    appear();
    setBoundingBox();
}

void ThrownWeapon::appear() {
    body->play(flight.movement);
    setState(Enum_MonsterState::Walk);
}

void ThrownWeapon::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Hurt) return;
    if (next != Enum_MonsterState::Walk && next != Enum_MonsterState::Stand) return BaseMonster::setState(next);

    state = next;
    if (state != Enum_MonsterState::Walk || isHaveBuff(Enum_MonsterBuff::Frozen)) return;
    body->resumePlayback();
    startMoving();
}

void ThrownWeapon::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (getY() > flight.landingY) return setY(getY() - getStep());
    // Stopped first, so that one landing makes one attack.
    stopMoving();
    attackTimer();
}

void ThrownWeapon::hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) {
    if (isDying()) return;
    hitDirection = direction;
    // With a factor of 1.5, a charged shot of attack 20 costs 30 hp.
    const float damage = fruit.attack * (shot == Enum_BulletState::Normal ? 1 : flight.heavyShotFactor);
    if (loseHp(damage)) return kill(Enum_FruitName::Peach, DeathManner::Shot);
    showHitOf(fruit.name);
}

}  // namespace peach
