#include "battle/shots/SplashBullet.h"

#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"

namespace peach {
namespace {

constexpr float kBlastRadius = 105;

}  // namespace

void SplashBullet::strike(BaseMonster& monster) {
    if (isAboveField()) return BaseBullet::strike(monster);
    explosionDetection();
    setMoveState(Enum_BulletMoveState::Hit);
}

void SplashBullet::explosionDetection() {
    std::ranges::copy_if(battle().fieldMonsters, std::back_inserter(targets), [this](const BaseMonster* monster) {
        return canHit(*monster) && hitPoint.distanceTo(monster->getPosition()) < kBlastRadius;
    });
    for (BaseMonster* target : targets) {
        // The death of a boss among them takes the rest out of play.
        if (target->isTarget()) hurt(*target);
    }
}

}  // namespace peach
