/*
 * Drives a boss from its portal to its death. `join` hides the body and hands over to
 * `emergeFromPortal`, and whatever entrance follows has to end in `finishJoining`, which shows the
 * hp bar and starts the walk. Then `move` brings it down to the lower band, and one-shot timers
 * lead from patrol to stand to the skill in `nextSkill`, whose end event lets a subclass book
 * another. `setState` filters what the base class gets to see, so that hits don't break this
 * cycle.
 */
#include "enemies/bosses/BaseBossMonster.h"

#include <algorithm>

#include "battle/field/BaseAttackBarrier.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "enemies/MonsterEnums.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/ProgressBar.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr Vec2 kHpBarPlace{0, -10};
constexpr float kPortalOpenSeconds = 3;
constexpr float kPortalFadeSeconds = 1;
constexpr float kFirstSkillDelay = 3;
constexpr float kSlowedPace = 0.75f;
constexpr float kSlowedIntervalFactor = 3;
constexpr int kTrampleDamage = 1000;
constexpr float kMammonDamage = 5000;

constexpr int kFirstVictoryCoins = 50;
constexpr DropChance kFirstVictoryCoin{Enum_PropsName::Copper, 500};

struct Voice {
    Sfx entrance;
    Sfx death;
};

constexpr Voice voiceOf(Enum_MonsterName boss) {
    switch (boss) {
        case Enum_MonsterName::BaiGuJing: return {Sfx::BoneDemonEnter, Sfx::BoneDemonDeath};
        case Enum_MonsterName::HongHaiEr: return {Sfx::RedBoyEnter, Sfx::RedBoyDeath};
        case Enum_MonsterName::NiuMoWang: return {Sfx::BullKingEnter, Sfx::BullKingDeath};
        default: return {Sfx::HornKingEnter, Sfx::HornKingDeath};
    }
}

}  // namespace

int hpQuarter(float hp, float maxHp) {
    // The steps ask whether the hp is below 75, 50 and then 25 percent. With 60 of 100 the first
    // test passes and the second fails, which gives 2; exactly 75 stays at 1.
    int quarter = 1;
    while (quarter < 4 && 1 - 0.25 * quarter > static_cast<double>(hp) / maxHp) ++quarter;
    return quarter;
}

void BaseBossMonster::initMonster(const S_CustomMoster& record) {
    BaseMonster::initMonster(record);
    hpBarFrame = addChildAt(kHpBarPlace, make<Sprite>("monsterAnimation/hp_2.png"));
    hpBarFrame->setVisible(false);
    hpBar = hpBarFrame->addChild(make<ProgressBar>("monsterAnimation/hp_1.png"));
    hpBar->setAnchor(anchor::kBottomLeft);
}

// The entrance.

void BaseBossMonster::join() {
    setState(Enum_MonsterState::Inactive);
    body->setOpacity(0);

    Animations::getInstance().load("animation/bossJoin/bossJoin");
    Armature* portal = addEffect("bossJoin", "bossJoin", {});
    portal->run(sequence(delay(kPortalOpenSeconds), fadeOut(kPortalFadeSeconds)));
    // With the default of 4 seconds the portal stays for 3 and has just faded when it goes; a
    // shorter `portalSeconds` cuts that off.
    removeArmatureAfter(portal, portalSeconds);
    run(after(portalSeconds, [this] {
        playSound(voiceOf(getKind()).entrance);
        emergeFromPortal();
    }));
}

void BaseBossMonster::emergeFromPortal() {
    body->setOpacity(kOpaque);
    body->play("join");
}

void BaseBossMonster::onFrameEvent(std::string_view event) {
    if (event == "joinEnd") return finishJoining();
    BaseMonster::onFrameEvent(event);
}

void BaseBossMonster::finishJoining() {
    // Entrances reach this through delayed calls, and a dying boss must not start walking.
    if (isDying()) return;
    isInField = true;
    hpBarFrame->setVisible(true);
    setState(Enum_MonsterState::Walk);
    if (isFirstMeeting()) battle().gameScene->startBossTalk();
}

bool BaseBossMonster::isFirstMeeting() const {
    return battle().userInfo.currentCustom == battle().userInfo.furthestCustom;
}

// The patrol and the skills.

void BaseBossMonster::move() {
    if (state != Enum_MonsterState::Walk) return;

    if (!isInField || !isInLowerBand()) {
        BaseAttackBarrier* barrier = walkDirection == Enum_MonsterAi::Down ? checkAttackBarrier() : nullptr;
        if (barrier) barrier->hurt(kTrampleDamage);
        BaseMonster::move();
    } else if (walkDirection == Enum_MonsterAi::Down) {
        // The first arrival in the lower band. Turning away from Down keeps this branch from
        // running again on the next tick and putting the skill off.
        turnToEitherSide();
        setState(Enum_MonsterState::Stand);
        useAfter(kFirstSkillDelay, nextSkill);
    } else {
        patrol();
    }
}

void BaseBossMonster::useAfterPatrol(int skill) {
    nextSkill = skill;
    // With the default clock it walks for 7 seconds and stands for 3, so the skill begins 10
    // seconds after this call.
    scheduleOnce(&BaseBossMonster::standTimer, skillClock.patrol);
    setState(Enum_MonsterState::Walk);
}

void BaseBossMonster::standTimer() {
    setState(Enum_MonsterState::Stand);
    useAfter(skillClock.stand, nextSkill);
}

void BaseBossMonster::useAfter(float seconds, int skill) {
    nextSkill = skill;
    scheduleOnce(&BaseBossMonster::skillTimer, seconds);
}

void BaseBossMonster::skillTimer() {
    setState(Enum_MonsterState::Stand);
    body->play("skill_" + std::to_string(nextSkill));
}

void BaseBossMonster::summonFollowers(Sfx call) {
    playSound(call);
    useSkill(Enum_MonsterSkill::Summon, hpQuarter(getHp(), getMaxHp()));
}

// Hits and death.

void BaseBossMonster::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Attack) return;
    // Hurt never becomes the state: the flash and the bar are its whole effect, and a skill under
    // way plays on.
    if (next == Enum_MonsterState::Hurt) {
        // A bursting ice wall reaches it even while it is out of sight, and must not show it.
        if (isTarget()) flashRed();
        hpBar->setPercent(getHp() / getMaxHp() * 100);
        return;
    }
    if (next == Enum_MonsterState::Dead && isFirstMeeting()) {
        // The longer list is ready before the base class gets the Dead state. The stable sort
        // groups equal props and keeps their order within a group.
        firstVictoryDrops = {monsterDate.drops.begin(), monsterDate.drops.end()};
        firstVictoryDrops.insert(firstVictoryDrops.end(), kFirstVictoryCoins, kFirstVictoryCoin);
        std::ranges::stable_sort(firstVictoryDrops, {}, &DropChance::prop);
        monsterDate.drops = firstVictoryDrops;
    }
    BaseMonster::setState(next);
}

void BaseBossMonster::setBuff(Enum_MonsterBuff buff) {
    if (buff == Enum_MonsterBuff::Frozen) return;
    BaseMonster::setBuff(buff);
    if (buff == Enum_MonsterBuff::SlowDown) {
        // Reckoned from the base value, so a second slowing doesn't multiply it again: an interval
        // of 2 becomes 6, not 18.
        monsterDate.attackInterval = baseMonsterDate.attackInterval * kSlowedIntervalFactor;
    }
}

float BaseBossMonster::getMonsterMoveSpeed() const {
    return monsterDate.speed * getPace(kSlowedPace);
}

void BaseBossMonster::hurt(Enum_PropsName prop) {
    if (prop != Enum_PropsName::Mammon || isDying()) return BaseMonster::hurt(prop);
    if (loseHp(kMammonDamage)) return kill(Enum_FruitName::Peach, DeathManner::Shot);
    setState(Enum_MonsterState::Hurt);
}

void BaseBossMonster::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    // Pending stand and skill timers must go first, or the dead boss would start its next skill.
    unscheduleAll();
    leaveField();
    // A fatal blow from Mammon skips the Hurt state, which is what updates the bar, so the bar is
    // emptied here.
    hpBar->setPercent(0);
    setState(Enum_MonsterState::Stand);
    playSound(voiceOf(getKind()).death);
    battle().gameScene->BossDead(this);
}

}  // namespace peach
