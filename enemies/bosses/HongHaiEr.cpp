/*
 * Plays a boss who walks in from the side while his own figure and a child's take turns, and who
 * then alternates two skills. `emergeFromPortal` builds the walk as one action that ends in
 * `finishJoining`; afterwards each skill's end event books the other.
 */
#include "enemies/bosses/HongHaiEr.h"

#include "battle/field/Field.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kOffstageX = -20;
constexpr float kWalkInSeconds = 4;
constexpr int kFlickers = 4;
// Half a second per look: 4 flickers of two looks each fill the 4 seconds of the walk.
constexpr float kLookSeconds = kWalkInSeconds / kFlickers / 2;
constexpr int kTornadoPattern = 1;

}  // namespace

void HongHaiEr::emergeFromPortal() {
    Armature* disguise = addEffect("shengYing", "walk", {});
    body->setOpacity(kOpaque);
    body->play("walk");

    const auto look = [this, disguise](bool isDisguised) {
        return sequence(call([=, this] {
                            body->setVisible(!isDisguised);
                            disguise->setVisible(isDisguised);
                        }),
                        delay(kLookSeconds));
    };
    const auto unmask = [this, disguise] {
        removeArmatureFromParent(disguise);
        // The last look leaves the body hidden behind the disguise, so it must be shown again
        // before he joins.
        body->setVisible(true);
        setX(field::kCentreX);
        finishJoining();
    };
    setX(kOffstageX);
    run(sequence(
        spawn(moveTo({field::kCentreX, getY()}, kWalkInSeconds), repeat(kFlickers, sequence(look(false), look(true)))),
        call(unmask)));
}

void HongHaiEr::onFrameEvent(std::string_view event) {
    if (event == "skill_1") {
        playSound(Sfx::RedBoyBreath);
        useSkill(Enum_MonsterSkill::Shoot);
        playSound(Sfx::FireballLaunch);
    } else if (event == "skillEnd_1") {
        useAfterPatrol(2);
    } else if (event == "skill_2") {
        summonFollowers();
        playSound(Sfx::Tornado);
        useSkill(Enum_MonsterSkill::Tornado, kTornadoPattern);
    } else if (event == "skillEnd_2") {
        useAfterPatrol(1);
    } else {
        BaseBossMonster::onFrameEvent(event);
    }
}

}  // namespace peach
