/*
 * Runs one mole's visit to the field. The move override leads to appear, which places the mole at
 * random and schedules startBurrowing after the stay time. From then on burrow counts a second
 * stay time in small ticks, makes the mole Inactive and has it freed. A hit ends the visit early
 * and scores by the time counted so far.
 */
#include "special/whackamole/WhackAMoleMonster.h"

#include "battle/field/Field.h"
#include "platform/core/Random.h"
#include "special/whackamole/WhackAMoleGamingDate.h"
#include "special/whackamole/WhackAMoleScene.h"

namespace peach {
namespace {

constexpr S_CustomMoster kWaitingPlace{.id = toInt(WhackAMoleMonster::kKind), .row = 17, .col = 8};

constexpr int kQuickPoints = 100;
constexpr int kLatePoints = 50;

constexpr float kBurrowTick = 0.1f;
constexpr float kBurrowSeconds = 2.6f;

}  // namespace

WhackAMoleMonster* WhackAMoleMonster::create(WhackAMoleGamingDate& state, const S_WhackAMole& times) {
    auto* mole = make<WhackAMoleMonster>(state, times);
    mole->initMonster(kWaitingPlace);
    mole->setVisible(false);
    return mole;
}

void WhackAMoleMonster::setState(Enum_MonsterState next) {
    SpecialMonster::setState(next);
    if (next == Enum_MonsterState::Stand) animation->play("standNormal");
    if (next == Enum_MonsterState::Inactive) animation->play("burrow");
}

void WhackAMoleMonster::appear() {
    stopMoving();
    // Taking off both halves keeps the mole's full width between the sides of the field.
    const int x = randomBelow(static_cast<int>(field::kWidth) - static_cast<int>(2 * halfWidth));
    const int y = randomBelow(static_cast<int>(field::kHeight));
    setPosition(halfWidth + static_cast<float>(x), field::kFenceLine + static_cast<float>(y));

    setVisible(true);
    animation->play("appear");
    scheduleOnce(&WhackAMoleMonster::startBurrowing, stayTime);
}

void WhackAMoleMonster::startBurrowing() {
    schedule(&WhackAMoleMonster::burrow, kBurrowTick);
    // The first tick is taken at once instead of one interval later.
    burrow();
}

void WhackAMoleMonster::burrow() {
    elapsed += kBurrowTick;
    if (elapsed < stayTime) return;

    unschedule(&WhackAMoleMonster::burrow);
    setState(Enum_MonsterState::Inactive);
    freeAfter(kBurrowSeconds);
}

int WhackAMoleMonster::getPoints() const {
    // With a stay time of 2, elapsed is 0 for the first 2 seconds, so a hit scores 100 until about
    // second 3 and 50 after it.
    return elapsed <= stayTime / 2 ? kQuickPoints : kLatePoints;
}

void WhackAMoleMonster::dead() {
    std::erase(game.fieldMonsters, this);
    collapse();
    game.getScene<WhackAMoleScene>().monsterDead(getPoints());
}

void WhackAMoleMonster::freeMemory() {
    // Erasing a mole that dead has already taken out does nothing.
    std::erase(game.fieldMonsters, this);
    SpecialMonster::freeMemory();
}

}  // namespace peach
