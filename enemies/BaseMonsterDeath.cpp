// A monster's death: its report to the battle, and how it looks for each fruit.

#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr float kLieSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

constexpr float kFlightSeconds = 1;
constexpr float kFlightDistance = 500;
constexpr float kSecondsPerSpin = 0.4f;

constexpr float kAshesSeconds = 1.5f;
constexpr float kWidestSmallAshes = 3;  ///< in cells
constexpr float kShockSeconds = 1;
constexpr float kShockedAshesSeconds = 1;
constexpr float kSplitSeconds = 1;

}  // namespace

// The flag is raised before dead() runs, so a monster dies only once. The hurt() methods,
// heroSkill() and onFrameEvent() look at the same flag and ignore a dying monster.
void BaseMonster::kill(Enum_FruitName fruit, DeathManner manner) {
    if (!std::exchange(dying, true)) dead(fruit, manner);
}

// The fruit here only picks the look. Pear has no case of its own in playDeath() and so fades,
// while Sapodilla burns to ashes.
void BaseMonster::dead(Enum_PropsName prop) {
    const bool fades = prop == Enum_PropsName::IceBarrier || prop == Enum_PropsName::Mammon;
    kill(fades ? Enum_FruitName::Pear : Enum_FruitName::Sapodilla, DeathManner::Prop);
}

void BaseMonster::bossDead() {
    kill(Enum_FruitName::Pear, DeathManner::Prop);
}

void BaseMonster::dead(Enum_FruitName fruit, DeathManner manner) {
    perish();
    playDeath(fruit, manner);
}

// The body's actions are stopped before the death is played, or a flash or fade still running
// would work against it. Shield and speed sign are taken away here because they are separate from
// the body and would outlast it.
void BaseMonster::perish() {
    leaveField();
    stopMoving();
    body->stopAllActions();
    setState(Enum_MonsterState::Dead);
    setDefended(false);
    speedUpTimer();
}

// The state is written directly, without setState(), and the death is reported by hand. No death
// movement is played.
void BaseMonster::perishSilently() {
    leaveField();
    stopMoving();
    state = Enum_MonsterState::Dead;
    reportDeath();
}

void BaseMonster::leaveField() {
    battle().leaveField(this);
}

void BaseMonster::leaveUnreported() {
    leaveField();
    battle().gameScene->judgeGameIsOver();
}

void BaseMonster::reportDeath() {
    battle().gameScene->monsterDead(monsterDate, getPosition());
}

// About half of the Shot deaths are plain. Pineapple is the exception that burns to ashes even
// when the manner is Plain.
void BaseMonster::playDeath(Enum_FruitName fruit, DeathManner manner) {
    const bool isPlain = manner == DeathManner::Plain || (manner == DeathManner::Shot && randomBelow(2) == 1);
    if (isPlain && fruit != Enum_FruitName::Pineapple) return fadeAway();

    switch (fruit) {
        case Enum_FruitName::Peach: playSound(Sfx::MonsterKnockedAway); [[fallthrough]];
        case Enum_FruitName::LittlePineapple: return flyAway();
        case Enum_FruitName::Sapodilla:
        case Enum_FruitName::Pineapple: return burnToAshes(kAshesSeconds);
        case Enum_FruitName::Pitaya:
            body->play("electric");
            return run(after(kShockSeconds, [this] { burnToAshes(kShockedAshesSeconds); }));
        case Enum_FruitName::Rambutan: body->play("deadSplit"); return freeAfter(kSplitSeconds);
        default: return fadeAway();
    }
}

void BaseMonster::fadeAway(std::string_view movement) {
    body->play(movement);
    fadeBody([this] { freeMemory(); });
}

// The callback comes after 0.5 + 0.5 = 1 second, as the last step of an action on the body.
// Stopping the body's actions before then would drop it, and with it the freeMemory() of
// fadeAway().
void BaseMonster::fadeBody(std::function<void()> then) {
    body->run(sequence(delay(kLieSeconds), fadeOut(kFadeSeconds), call(std::move(then))));
}

void BaseMonster::flyAway(std::string_view movement) {
    body->play(movement);
    // The body spins about its anchor, so the anchor moves to the centre, and the position moves
    // by the same offset to keep the picture from jumping.
    body->setAnchor(anchor::kCentre);
    body->setPosition(body->getPosition() + body->getContentBox().centre());
    body->run(repeatForever(rotateBy(360, kSecondsPerSpin)));
    // The monster itself flies while only its body spins, 2.5 turns in the one second. The
    // direction is the one hurt() stored from the last shot.
    run(moveBy(hitDirection * kFlightDistance, kFlightSeconds));
    freeAfter(kFlightSeconds);
}

// The body is hidden but not removed, so its movement can still send frame events. A width of
// exactly 3 cells still gets the small ashes.
void BaseMonster::burnToAshes(float seconds) {
    body->setOpacity(0);
    addEffect("monsterEffect", monsterDate.width > kWidestSmallAshes ? "bigAshes" : "smallAshes", {});
    freeAfter(seconds);
}

}  // namespace peach
