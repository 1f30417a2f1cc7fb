#pragma once

#include <vector>

#include "foundation/data/Fruits.h"
#include "foundation/data/Levels.h"
#include "foundation/data/Monsters.h"
#include "platform/core/Geometry.h"

// A battle that is set up by hand, for tests and benchmarks. Its monsters have the hp of their table.

namespace peach {

class BaseMonster;
class Driver;

struct Arena {
    static constexpr int kAmmo = 500;

    std::vector<Enum_FruitName> fruits{Enum_FruitName::Peach};  ///< carried, each with `kAmmo`; the first is loaded
    std::vector<Enum_MonsterName> kinds{Enum_MonsterName::LangYao};  ///< whose animations are to be loaded
    std::vector<S_CustomMoster> column = {};                         ///< what marches in by itself
    std::vector<S_CustomBarrier> barriers = {};

    /// A straggler far above the field keeps the battle from being won.
    bool isEndless = true;
};

/// Loads the battle as the game does, and runs to the end of its countdown. False if it does not get there.
[[nodiscard]] bool enterArena(Driver& driver, const Arena& arena);

/// Puts a walking monster onto the field of the running battle.
BaseMonster* placeMonster(Enum_MonsterName kind, Vec2 position);

}  // namespace peach
