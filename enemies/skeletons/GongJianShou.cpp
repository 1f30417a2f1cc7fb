/*
 * Adds shooting to the skeleton's walk. aimAfter() books one attackTimer(), which notes in
 * sectionStands whether there is fence below and then shoots or walks on. move() reads that flag
 * to choose between patrolling the lower band and going on down.
 */
#include "enemies/skeletons/GongJianShou.h"

#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kShotInterval = 5;
constexpr float kFirstShotInBand = 3;

}  // namespace

void GongJianShou::setState(Enum_MonsterState next) {
    // A stagger calls off the booked shot, and the next Walk books a new one with the full wait.
    if (next == Enum_MonsterState::Hurt) unschedule(&GongJianShou::attackTimer);
    if (next == Enum_MonsterState::Walk && isInField && !isPile()) aimAfter(kShotInterval);
    RisingSkeleton::setState(next);
}

void GongJianShou::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (isEnteringField()) aimAfter(kShotInterval);

    if (!sectionStands || !isInLowerBand()) {
        RisingSkeleton::move();
    } else if (walkDirection == Enum_MonsterAi::Down) {
        turnToEitherSide();
        setState(Enum_MonsterState::Idle);
        aimAfter(kFirstShotInBand);
    } else {
        patrol();
    }
}

void GongJianShou::attackTimer() {
    if (!isTarget()) return;
    sectionStands = battle().findFenceBelow(getX()) != nullptr;
    if (sectionStands) {
        state = Enum_MonsterState::Attack;
        halt("attack");
    } else {
        // The patrol had him facing sideways, and the base movement needs to take him down.
        walkDirection = Enum_MonsterAi::Down;
        walkOn();
    }
}

void GongJianShou::onFrameEvent(std::string_view event) {
    if (event != "attack" || isDying()) return RisingSkeleton::onFrameEvent(event);
    playSound(Sfx::ArrowShot);
    useSkill(Enum_MonsterSkill::Shoot);
}

}  // namespace peach
