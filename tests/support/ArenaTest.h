#pragma once

#include <algorithm>

#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/Tool.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Arena.h"

namespace peach {

/// A real battle, past its countdown, on a field that the test fills itself.
class ArenaTest : public GameTest {
protected:
    static constexpr Vec2 kStraightUp = field::kCentre;

    void enter(const Arena& arena = {}) { require(enterArena(*this, arena), "the battle did not start"); }

    /// A monster that walks on from there. The test keeps it, whatever becomes of it.
    static Ref<BaseMonster> walker(Enum_MonsterName kind, Vec2 position) { return placeMonster(kind, position); }

    /// One that stands there until it is hit.
    static Ref<BaseMonster> stander(Enum_MonsterName kind, Vec2 position) {
        const Ref<BaseMonster> monster = walker(kind, position);
        monster->setState(Enum_MonsterState::Stand);
        return monster;
    }

    static Gun& gun() { return *battle().gun; }
    static int fenceHp(int section) { return battle().findFence(section)->getHp(); }
    static float damageOf(const BaseMonster* monster) { return monster->getMaxHp() - monster->getHp(); }

    /// Hurts the monster as a plain shot of that fruit and attack would.
    static void strike(BaseMonster* monster, float attack, Enum_FruitName fruit = Enum_FruitName::Peach) {
        monster->hurt({.name = fruit, .attack = attack}, Enum_BulletState::Normal, {0, 1});
    }

    void untilGunIs(Enum_GunState state, Where where = Where::current()) {
        until([state] { return gun().getState() == state; }, kPatienceSeconds, where);
    }

    /// Holds a touch for that long once the launcher is ready, and waits for the end of the shot.
    void shoot(Vec2 at = kStraightUp, float holdSeconds = 0) {
        untilGunIs(Enum_GunState::Idle);
        down(at);
        wait(holdSeconds);
        up(at);
        untilGunIs(Enum_GunState::Stop);
        until([] { return battle().bullets.empty(); });
    }

    void shootCharged(Vec2 at = kStraightUp) { shoot(at, 1.5f); }

    /// How often the effect has sounded since the sounds were last taken.
    long timesHeard(Sfx effect) {
        return std::ranges::count(takeSounds(), Tool::formatString("engine/engine_%d.ogg", toInt(effect)));
    }
};

}  // namespace peach
