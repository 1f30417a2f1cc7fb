// A monster's way down the field, and its blows at what stops it.

#include "battle/field/Barrier.h"
#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

// Above the field all kinds come down alike, and hurry while the player has nothing to shoot at.
constexpr float kWaitingStep = 0.5f;
// These steps are lengths per tick, not per second, and ignore the monster's own speed and buffs.
constexpr float kHurriedStep = 10.f / 3;
constexpr float kEntryStep = 2.f / 3;

constexpr Enum_MonsterAi opposite(Enum_MonsterAi side) {
    return side == Enum_MonsterAi::Left ? Enum_MonsterAi::Right : Enum_MonsterAi::Left;
}

}  // namespace

void BaseMonster::startMoving() {
    schedule(&BaseMonster::move, field::kTick);
}

// Worked out afresh for each step, so a change of speed counts from the next tick.
float BaseMonster::getStep() const {
    return getMonsterMoveSpeed() / field::kTicksPerSecond;
}

// One tick of the march, in the Walk state only. Height falls as the monster advances, and the
// tests run from the top of the field downwards, so their order matters: each branch relies on the
// earlier ones having ruled out the higher bands. Attack barriers and ordinary barriers are looked
// for only above the fence line on the way down.
void BaseMonster::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (walkDirection != Enum_MonsterAi::Down) return stepSideways(Enum_MonsterAi::Down);

    if (getY() >= field::kTop) {
        setY(getY() - (battle().fieldMonsters.empty() ? kHurriedStep : kWaitingStep));
    } else if (isEnteringField()) {
        enterField();
    } else if (getY() > field::kFenceLine) {
        walkDown();
    } else if (getY() <= field::kBreakthroughLine) {
        breakThrough();
    } else if (touchesFence()) {
        setState(Enum_MonsterState::Attack);
    } else {
        setY(getY() - getStep());
    }
}

// An attack barrier is tested first and stops the monster to fight. Only without one does it look
// for a barrier to walk round.
void BaseMonster::walkDown() {
    setY(getY() - getStep());
    if (checkAttackBarrier()) {
        setState(Enum_MonsterState::Attack);
    } else {
        checkBarrier(Enum_MonsterAi::Down);
    }
}

void BaseMonster::stepSideways(Enum_MonsterAi mode) {
    const bool goesLeft = walkDirection == Enum_MonsterAi::Left;
    setX(getX() + (goesLeft ? -getStep() : getStep()));
    // At the edge the monster turns back and leaves the barriers for the next tick. With a half
    // width of 40, going left to x = 39 turns it right.
    if (goesLeft ? getX() < halfWidth : getX() > field::kWidth - halfWidth) {
        walkDirection = opposite(walkDirection);
    } else {
        checkBarrier(mode);
    }
}

bool BaseMonster::isInLowerBand() const {
    return getY() > field::kBreakthroughLine && getY() <= field::kLowerBandTop;
}

void BaseMonster::turnToEitherSide() {
    walkDirection = randomBelow(2) == 1 ? Enum_MonsterAi::Left : Enum_MonsterAi::Right;
}

void BaseMonster::useSkill(Enum_MonsterSkill skill, int argument) {
    battle().gameScene->monsterReleaseSkill(skill, this, argument);
}

void BaseMonster::leaveBehind(Enum_MonsterName kind) const {
    battle().monsterLayer->summonMonster(kind, getPosition());
}

bool BaseMonster::isEnteringField() const {
    return !isInField && walkDirection == Enum_MonsterAi::Down && field::spans(getY());
}

void BaseMonster::enterField() {
    // try_emplace reports true only if the key was not there yet, so the first monster with this
    // seenKey always speaks and later ones seldom do.
    const bool isFirstOfKind = battle().battleSeenMonsters.try_emplace(monsterDate.seenKey, true).second;
    talk(Enum_MonsterTalk::Normal, isFirstOfKind ? kAlways : kSeldom);
    awaitChatter();

    battle().enterField(this);
    // The ring of appearInRing() waits for this flag, normalTalkTimer() needs it, and
    // isEnteringField() uses it to let a monster enter only once.
    isInField = true;
    setVisible(true);
    heedWarDrums();
    watchForSmoke();
    setY(getY() - kEntryStep);
    body->run(fadeIn(kAppearSeconds));
}

void BaseMonster::breakThrough() {
    GameScene& scene = *battle().gameScene;
    if (battle().reviveLeft != 0 && !routes().haveGuide(Enum_GuideState::PvpGuide)) {
        scene.pay(Enum_PayName::Revive);
    } else {
        scene.gameIsEnd(false);
    }
}

// The mode is a rule for walking sideways, not the current direction. With Down, the monster turns
// down as soon as nothing touches it, and keeps its side while something does. With Left, it never
// turns down here, and reverses at a barrier.
void BaseMonster::checkBarrier(Enum_MonsterAi mode) {
    const auto& barriers = battle().barriers;
    const auto touched =
        std::ranges::find_if(barriers, [this](const Barrier* barrier) { return touches(barrier->getBlockBox()); });

    if (touched == barriers.end()) {
        if (mode == Enum_MonsterAi::Down) walkDirection = Enum_MonsterAi::Down;
    } else if (walkDirection == Enum_MonsterAi::Down) {
        // It leaves towards the side of the barrier on which it already stands: at x = 300 against
        // a barrier at 250 it goes right. On equal x it goes left.
        walkDirection = getX() > (*touched)->getX() ? Enum_MonsterAi::Right : Enum_MonsterAi::Left;
    } else if (mode == Enum_MonsterAi::Left) {
        walkDirection = opposite(walkDirection);
    }
}

// The list is searched from its end, so of several touched barriers the last one is hit. Those
// level with the monster or above it do not count, as it has already passed them.
BaseAttackBarrier* BaseMonster::checkAttackBarrier() const {
    for (BaseAttackBarrier* barrier : battle().attackBarriers | std::views::reverse) {
        if (getY() > barrier->getY() && touches(barrier->getHitBox())) return barrier;
    }
    return nullptr;
}

bool BaseMonster::touchesFence() const {
    return std::ranges::any_of(battle().fences, [this](const Fence* fence) { return touches(fence->getHitBox()); });
}

// Starts the movement of a blow but does no damage. That comes when the movement sends its
// "attack" event and onFrameEvent() calls strike(). If the target has gone, the monster walks on.
void BaseMonster::attackTimer() {
    if (state != Enum_MonsterState::Attack) return;
    if (checkAttackBarrier() || touchesFence()) {
        body->play("attack");
    } else {
        walkOn();
    }
}

void BaseMonster::onFrameEvent(std::string_view event) {
    // Some deaths only hide the body, whose movement then runs on.
    if (dying) return;
    if (event == "attack") {
        strike();
    } else if (event == "attackEnd" || event == "hurtEnd") {
        walkOn();
    }
}

void BaseMonster::strike() {
    playSound(Sfx::MonsterAttack);
    const int damage = static_cast<int>(monsterDate.attack);
    // The target is looked up again at the moment of the blow, because it may have gone since the
    // movement began. Only one barrier is hit, but strikeFences() hits every fence touched.
    if (BaseAttackBarrier* barrier = checkAttackBarrier()) {
        barrier->hurt(damage);
    } else {
        strikeFences(damage);
    }
}

void BaseMonster::strikeFences(int damage) const {
    // The loop runs over a copy of the list, so that it stays valid if a blow changes
    // battle().fences.
    for (Fence* fence : std::vector(battle().fences)) {
        if (touches(fence->getHitBox())) fence->injured(damage);
    }
}

void BaseMonster::watchForSmoke() {
    // Checked once, on entering the field. Without a smoke level the test in every tick is spared.
    if (battle().smokeLevel) schedule(&BaseMonster::detectionSmoke, field::kTick);
}

// One box of the monster inside one cloud is enough. The flag is set anew at each tick, so it
// clears itself when the monster walks out.
void BaseMonster::detectionSmoke() {
    isInSmoke = std::ranges::any_of(battle().smokeClouds, [this](const BaseMonsterBullet* cloud) {
        return std::ranges::any_of(boundingBoxes, [&](const S_BoundingBox& own) { return cloud->conceals(own.box); });
    });
}

}  // namespace peach
