#pragma once

#include <span>
#include <vector>

#include "foundation/data/Monsters.h"

namespace peach {

/// The drop table as it is rolled: a combo of 5, and of 10, each adds the chance of a coin, and the copper bonus
/// improves the chance of the first coin.
std::vector<DropChance> improveDrops(std::span<const DropChance> table, int combo, float copperBonus);

/// What falls: each line is rolled on its own.
std::vector<Enum_PropsName> rollDrops(std::span<const DropChance> table);

/// What a treasure chest holds.
struct ChestReward {
    Enum_PropsName goods = Enum_PropsName::None;
    int amount = 0;

    /// How many drops spill out. They are worth their own value on top of the amount.
    int getSpillCount() const;
};

/// A chest is opened with a roll below `kChestRolls`. One below `kChestOfferRolls` may bring the luxury offer instead.
inline constexpr int kChestRolls = 100;
inline constexpr int kChestOfferRolls = 25;

ChestReward drawChestReward(int roll);

}  // namespace peach
