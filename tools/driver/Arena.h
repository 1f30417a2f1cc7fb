#pragma once

#include <optional>
#include <vector>

#include "foundation/data/UserInfo.h"
#include "platform/core/Geometry.h"

// Battles that are set up by hand, for tests and benchmarks.

namespace peach {

class BaseMonster;
class Driver;

/// Saves the profile, loads its battle as the game does, and runs to the end of the countdown. `madeUp` takes the place
/// of the level's own definition. False if the battle does not start.
[[nodiscard]] bool loadBattle(Driver& driver, const S_UserInfo& player, const std::optional<S_CustomDate>& madeUp);

/// A bare field, on which monsters have the hp of their table.
struct Arena {
    static constexpr int kAmmo = 500;

    std::vector<Enum_FruitName> fruits{Enum_FruitName::Peach};  ///< carried, each with `kAmmo`; the first is loaded
    std::vector<Enum_MonsterName> kinds{Enum_MonsterName::LangYao};  ///< whose animations are to be loaded
    std::vector<S_CustomMoster> column = {};                         ///< what marches in by itself
    std::vector<S_CustomBarrier> barriers = {};
    std::vector<S_TaskDate> tasks = {};

    /// A straggler far above the field keeps the battle from being won.
    bool isEndless = true;
};

[[nodiscard]] bool enterArena(Driver& driver, const Arena& arena);

/// Puts a walking monster onto the field of the running battle.
BaseMonster* placeMonster(Enum_MonsterName kind, Vec2 position);

}  // namespace peach
