/*
 * Chains its steps through delays on the body and events of the animation. burrow schedules
 * appear, and appear schedules attack; the events that end an attack or a hurt set him walking, on
 * which move digs him in again. Stopping the body's actions therefore breaks the chain, and
 * whoever does so must see that it is taken up again.
 */
#include "enemies/tricksters/ZuanDiShu.h"

#include <algorithm>

#include "battle/field/Barrier.h"
#include "battle/field/Field.h"
#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr float kLookAroundSeconds = 3.5f;
constexpr float kUndergroundSeconds = 2.6f;
constexpr float kGloatSeconds = 3;

}  // namespace

void ZuanDiShu::move() {
    if (state != Enum_MonsterState::Walk) return;
    if (isEnteringField()) {
        BaseMonster::move();
        halt("appear");
        body->run(after(kLookAroundSeconds, [this] { burrow(); }));
    } else if (getY() >= field::kTop) {
        BaseMonster::move();
    } else {
        burrow();
    }
}

void ZuanDiShu::burrow() {
    setState(Enum_MonsterState::Inactive);
    if (shieldEffect) shieldEffect->setOpacity(0);
    halt("burrow");
    // Clears any step still pending before the next is scheduled; the other way round, this would
    // cancel his own return to the surface.
    body->stopAllActions();
    body->run(after(kUndergroundSeconds, [this] { appear(); }));
}

void ZuanDiShu::appear() {
    state = Enum_MonsterState::Walk;
    moveToFreeSpot();
    if (shieldEffect) shieldEffect->setOpacity(kOpaque);
    // One who was summoned has dug in before he was fully seen.
    body->setOpacity(kOpaque);
    body->play("appear");
    body->run(after(kLookAroundSeconds, [this] { attack(); }));
}

// Draws whole-pixel positions until one is clear of barriers. He is moved before each test because
// touches looks at where he stands now. The loop relies on some spot being free.
void ZuanDiShu::moveToFreeSpot() {
    const auto draw = [](float range) { return static_cast<float>(randomBelow(static_cast<int>(range))); };
    const auto isInTheWay = [this](const Barrier* barrier) { return touches(barrier->getBlockBox()); };
    do {
        // The margin of half his width keeps him inside both sides: with a half width of 16, x
        // starts at 16 and stays below the field's width less 16.
        setPosition({halfWidth + draw(field::kWidth - 2 * halfWidth), field::kFenceLine + draw(field::kHeight)});
    } while (std::ranges::any_of(battle().barriers, isInTheWay));
}

void ZuanDiShu::attack() {
    body->play("attack");
    talk(Enum_MonsterTalk::Skill, kOften);
}

void ZuanDiShu::onFrameEvent(std::string_view event) {
    if (event == "attack") {
        playSound(Sfx::StoneThrow);
        useSkill(Enum_MonsterSkill::Shoot);
    } else if (event == "attackEnd") {
        body->run(after(kGloatSeconds, [this] { walkOn(); }));
    } else if (event == "hurtEnd") {
        walkOn();
    }
}

void ZuanDiShu::setState(Enum_MonsterState next) {
    if (next != Enum_MonsterState::Hurt) return BaseMonster::setState(next);

    // Drops the pending attack or return; hurtEnd takes up the chain again.
    body->stopAllActions();
    if (isHaveBuff(Enum_MonsterBuff::Frozen)) return talk(Enum_MonsterTalk::Hurt, kSeldom);
    BaseMonster::setState(Enum_MonsterState::Hurt);
    // Keeps move idle while the hurt animation plays, or he would dig in before it ends.
    state = Enum_MonsterState::Inactive;
}

void ZuanDiShu::setBuff(Enum_MonsterBuff buff) {
    if (buff == Enum_MonsterBuff::Frozen) state = Enum_MonsterState::Walk;
    BaseMonster::setBuff(buff);
}

void ZuanDiShu::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    perish();
    fadeAway();
}

}  // namespace peach
