#pragma once

#include <optional>

#include "foundation/data/UserInfo.h"

namespace peach {

// The rules of the fruit selection that need no screen.

inline constexpr int kPowerPerBattle = 5;
inline constexpr int kMostFruitSlots = 4;
inline constexpr int kMostAmmo = 999;

/// The gold that opens the next slot.
constexpr int slotPrice(int openSlots) {
    return openSlots < 3 ? 20 : 50;
}

struct AmmoPack {
    int amount;
    int price;  ///< in copper
};

/// The small (0), middle (1) or large (2) pack of a fruit.
AmmoPack ammoPack(const S_FruitDate& fruit, int size);

/// The fruit that the level's last fruit task asks for and that the player does not carry, while stars are to be won.
Enum_FruitName judgeFruitTask(const S_UserInfo& user);

/// A player who has raised the five other fruits to the top level has earned the pineapple.
bool hasEarnedPineapple(const S_UserInfo& user);

}  // namespace peach
