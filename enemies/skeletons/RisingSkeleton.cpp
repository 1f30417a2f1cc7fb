/*
 * Puts a pile of bones between a skeleton's first death and its last. dead() decides: with a life
 * left it goes through collapse(), settleTimer() and resurrectionTimer(), as a pile it crumbles,
 * and otherwise it dies for good. monsterDate holds the stats of the present form.
 */
#include "enemies/skeletons/RisingSkeleton.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kCollapseSeconds = 1;
// With the second of the collapse before it, the player has about 6 seconds to smash the pile.
constexpr float kPileSeconds = 5;
constexpr float kRiseSeconds = 1.1f;
constexpr float kRisenHpFactor = 1.5f;
constexpr float kCrumbleSeconds = 1;

}  // namespace

RisingSkeleton::RisingSkeleton(Enum_MonsterName pile) : boneDate(GameDateManager::getMonsterDate(pile)) {}

void RisingSkeleton::setState(Enum_MonsterState next) {
    if (!isPile() || next == Enum_MonsterState::Dead) return BaseMonster::setState(next);

    // A pile has none of the skeleton's movements.
    if (next == Enum_MonsterState::Hurt && getHp() < boneDate.hp / 2) body->play("bone_2");
    // Any other state, Hurt among them, leaves the pile in the one that collapse() gave it.
    if (next == Enum_MonsterState::Inactive) state = next;
}

void RisingSkeleton::hurt(const S_FruitDate& fruit, Enum_BulletState /*shot*/, Vec2 direction) {
    if (isDying()) return;
    hitDirection = direction;
    if (!loseHp(fruit.attack)) {
        setState(Enum_MonsterState::Hurt);
        return sufferFruit(fruit.name);
    }

    // One that is to rise takes the fruit's effect first and then collapses, so that nothing the effect does to its
    // body stills the fall.
    if (!isPile() && lives > 0) sufferFruit(fruit.name);
    kill(fruit.name, DeathManner::Shot);
}

void RisingSkeleton::hurt(Enum_PropsName prop) {
    // Without a life left, dead() cannot choose collapse().
    if (prop == Enum_PropsName::Mammon) lives = 0;
    BaseMonster::hurt(prop);
}

void RisingSkeleton::bossDead() {
    lives = 0;
    BaseMonster::bossDead();
}

void RisingSkeleton::dead(Enum_FruitName fruit, DeathManner /*manner*/) {
    unschedule(&RisingSkeleton::attackTimer);
    if (isPile()) {
        crumble();
    } else if (lives > 0) {
        collapse();
    } else {
        BaseMonster::dead(fruit, chooseLastDeath());
    }
}

void RisingSkeleton::collapse() {
    playSound(Sfx::BonesCollapse);
    // A pile must not count as dying, or hurt() would turn each hit away.
    setDying(false);
    --lives;
    form = Form::Pile;
    monsterDate = boneDate;
    // Written directly, because setState() ignores Walk now that the form is Pile.
    state = Enum_MonsterState::Walk;

    body->stopAllActions();
    body->setOpacity(kOpaque);
    halt("skill_1");
    scheduleOnce(&RisingSkeleton::settleTimer, kCollapseSeconds);
}

void RisingSkeleton::settleTimer() {
    // A pile that was hit while it still fell may already be down to half its hp.
    body->play(getHp() > boneDate.hp / 2 ? "bone_1" : "bone_2");
    scheduleOnce(&RisingSkeleton::resurrectionTimer, kPileSeconds);
}

void RisingSkeleton::resurrectionTimer() {
    if (!isTarget()) return;
    playSound(Sfx::BonesRevive);
    form = Form::Living;
    monsterDate = baseMonsterDate;
    // The factor applies to the fresh stats, not to what was left before: a skeleton of 100 hp
    // rises with 150.
    monsterDate.hp *= kRisenHpFactor;
    body->play("relive");
    body->run(after(kRiseSeconds, [this] { walkOn(); }));
}

void RisingSkeleton::crumble() {
    // A pile smashed during its fall would otherwise be put back into a resting pose while it
    // crumbles.
    unschedule(&RisingSkeleton::settleTimer);
    perish();
    body->play("dead_1");
    freeAfter(kCrumbleSeconds);
}

}  // namespace peach
