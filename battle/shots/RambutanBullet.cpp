/*
 * Lets one shot strike several monsters, each once. `canHit` refuses those already in `struck`,
 * `strike` lowers the attack for the next one, and `hit` puts the shot back into flight.
 */
#include "battle/shots/RambutanBullet.h"

#include "enemies/BaseMonster.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr double kDecayShare = 0.2;

}  // namespace

void RambutanBullet::initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) {
    BaseBullet::initBullet(fruit, aim, kind);
    // A first attack of 50 makes both 10, so the hits deal 50, 40, 30, 20, 10 and then stay at 10.
    decay = minAttack = static_cast<float>(kDecayShare * fruitInfo.fruitDate.attack);
}

bool RambutanBullet::canHit(const BaseMonster& monster) const {
    return BaseBullet::canHit(monster) && std::ranges::count(struck, &monster, &Ref<BaseMonster>::get) == 0;
}

void RambutanBullet::strike(BaseMonster& monster) {
    struck.emplace_back(&monster);
    playSound(Sfx::RambutanHit);
    BaseBullet::strike(monster);

    float& attack = fruitInfo.fruitDate.attack;
    attack = std::max(attack - decay, minAttack);
}

void RambutanBullet::setMoveState(Enum_BulletMoveState outcome) {
    // `hit` resets the move state, so this flag is what remembers a hit.
    if (outcome == Enum_BulletMoveState::Hit) hasHit = true;
    BaseBullet::setMoveState(outcome);
}

void RambutanBullet::hit() {
    if (!hasStruck()) return BaseBullet::hit();
    showImpact();
    moveState = Enum_BulletMoveState::Fly;
}

}  // namespace peach
