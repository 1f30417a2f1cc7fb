/*
 * Walks a monster down the field, sideways along barriers and up to the fence. It waits unseen
 * above the field, and enters once its walk has brought it below the top edge. Contact with the
 * fence switches it from walking to attacking; a timer then starts the strike, and the animation's
 * frame events deal the damage and send it walking again. If the fence still stands in its way,
 * the next tick of the walk starts another attack. Reaching the breakthrough line loses the game.
 */
#include "special/common/march/MarchingMonster.h"

#include "battle/field/Barrier.h"
#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"
#include "special/common/SpecialScene.h"
#include "special/common/march/MarchGamingDate.h"

namespace peach {
namespace {

constexpr float kEntryStep = 2.f / 3;

}  // namespace

void MarchingMonster::initMonster(const S_CustomMoster& record) {
    SpecialMonster::initMonster(record);
    animation->onFrameEvent(this, &MarchingMonster::onFrameEvent);
    // Fully transparent as well as hidden, so that the fade in `enterField` starts from nothing.
    animation->setOpacity(0);
    setVisible(false);
    setState(Enum_MonsterState::Idle);
}

void MarchingMonster::setState(Enum_MonsterState next) {
    SpecialMonster::setState(next);
    if (next != Enum_MonsterState::Attack) return;

    // The base class only stores the attack state, so the walk has to be stopped here.
    stopMoving();
    animation->play("stand");
    scheduleOnce(&MarchingMonster::attackTimer, stats.attackInterval);
}

// Walking.

Vec2 MarchingMonster::getStep() const {
    // A monster that is not walking has no step, whatever its direction was.
    if (state != Enum_MonsterState::Walk) return {};
    const float step = stats.speed / field::kTicksPerSecond;
    if (walkDirection == Enum_MonsterAi::Down) return {0, -step};
    return {walkDirection == Enum_MonsterAi::Left ? -step : step, 0};
}

void MarchingMonster::move() {
    if (walkDirection == Enum_MonsterAi::Down) {
        walkDown();
    } else {
        walkSideways();
    }
}

void MarchingMonster::walkDown() {
    // The height before this tick's step, which the tests below all use.
    const float y = getY();
    if (y < field::kTop && !onField) return enterField();
    // Tested before the fence, so a monster at this line ends the game even while it touches a
    // section.
    if (y <= field::kBreakthroughLine) return game.scene->gameEnd(false);
    if (y <= field::kFenceLine && touchesFence()) return setState(Enum_MonsterState::Attack);

    setPosition(getPosition() + getStep());
    if (field::spans(y)) steer();
}

void MarchingMonster::walkSideways() {
    setPosition(getPosition() + getStep());
    // Only the wall ahead is tested, so one that has just turned is not turned back by the wall
    // behind it. With a half width of 40, it turns left of 40 or within 40 of the right edge.
    const bool isAtWall =
        walkDirection == Enum_MonsterAi::Left ? getX() < halfWidth : getX() > field::kWidth - halfWidth;
    if (isAtWall) {
        turnRound();
    } else {
        steer();
    }
}

void MarchingMonster::turnRound() {
    walkDirection = walkDirection == Enum_MonsterAi::Left ? Enum_MonsterAi::Right : Enum_MonsterAi::Left;
}

const Barrier* MarchingMonster::findBarrier() const {
    const auto found = std::ranges::find_if(
        game.barriers, [this](const Barrier* barrier) { return barrier->getBlockBox().intersects(getHitBox()); });
    return found == game.barriers.end() ? nullptr : found->get();
}

void MarchingMonster::checkBarrier() {
    const Barrier* barrier = findBarrier();
    if (!barrier) {
        walkDirection = Enum_MonsterAi::Down;
    } else if (walkDirection == Enum_MonsterAi::Down) {
        // The side is chosen once, on meeting the barrier: at x 100 before a barrier at 120 it
        // goes left, and equal values also go left. While blocked it keeps that direction, and it
        // walks down again once its box is clear.
        walkDirection = getX() <= barrier->getX() ? Enum_MonsterAi::Left : Enum_MonsterAi::Right;
    }
}

void MarchingMonster::enterField() {
    onField = true;
    // The field list takes its reference before the waiting list drops its own. From here on shots
    // can reach the monster.
    game.fieldMonsters.emplace_back(this);
    std::erase(game.waitingMonsters, this);
    setY(getY() - kEntryStep);
    setVisible(true);
    animation->run(fadeIn(kAppearSeconds));
}

void MarchingMonster::leaveField() {
    std::erase(game.fieldMonsters, this);
}

// At the fence.

bool MarchingMonster::touchesFence() const {
    return std::ranges::any_of(game.fences,
                               [this](const Fence* fence) { return fence->getHitBox().intersects(getHitBox()); });
}

void MarchingMonster::attackTimer() {
    // Checked again, as the section may have broken during the wait. With nothing left to strike,
    // the monster walks on.
    if (touchesFence()) {
        animation->play("attack");
    } else {
        setState(Enum_MonsterState::Walk);
    }
}

void MarchingMonster::onFrameEvent(std::string_view event) {
    // The damage falls on this frame of the animation, not when the attack begins.
    if (event == "attack") {
        playSound(Sfx::MonsterAttack);
        damageFence();
    } else if (event == "attackEnd" || event == "hurtEnd") {
        setState(Enum_MonsterState::Walk);
    }
}

void MarchingMonster::damageFence() {
    // A copy, as a section that breaks leaves the list.
    for (Fence* fence : std::vector(game.fences)) {
        // A monster that spans two sections damages both. The cast drops any fraction, so an
        // attack of 2.5 counts as 2.
        if (fence->getHitBox().intersects(getHitBox())) fence->injured(static_cast<int>(stats.attack));
    }
}

}  // namespace peach
