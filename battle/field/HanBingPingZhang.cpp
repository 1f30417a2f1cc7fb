/*
 * An ice wall that takes damage through the base class and, on breaking, strikes the monsters
 * close to its height.
 */
#include "battle/field/HanBingPingZhang.h"

#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/sound/SoundManager.h"

namespace peach {
namespace {

constexpr float kHp = 100;
constexpr Rect kBoxOffset{{-240, -10}, {480, 30}};
constexpr Vec2 kBodyOffset{-170, 0};
constexpr float kShardReach = 60;

}  // namespace

HanBingPingZhang::HanBingPingZhang() : BaseAttackBarrier(Kind::IceWall, kHp, kBoxOffset) {}

void HanBingPingZhang::init() {
    body = addArmatureAt(kBodyOffset, make<Armature>("skillAnimation", "iceBarrier_1", Loop::Forever), this);
}

void HanBingPingZhang::dead() {
    // Takes the wall off the target list and sets its removal a second ahead, which also ends the
    // looping animation below.
    BaseAttackBarrier::dead();
    playSound(Sfx::IceWall);
    body->play("iceBarrier_3", Loop::Forever);
    // Loops over a copy, as a monster that is hurt may leave the list.
    for (BaseMonster* monster : std::vector(battle().fieldMonsters)) {
        if (std::abs(monster->getY() - getY()) < kShardReach) monster->hurt(Enum_PropsName::IceBarrier);
    }
}

}  // namespace peach
