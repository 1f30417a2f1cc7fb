#pragma once

#include "platform/core/Enums.h"

namespace peach {

enum class Enum_FruitName {
    None = 0,
    Peach,
    Pear,
    Sapodilla,
    Pitaya,
    Rambutan,
    Pineapple,
    LittlePineapple,  ///< a fragment of a pineapple shot; it has no stats of its own
};

/// The six fruits that a player can own.
inline constexpr auto kFruits = enumRange(Enum_FruitName::Peach, Enum_FruitName::Pineapple);

inline constexpr int kMaxFruitLevel = 5;

/// A fruit's combat stats at one upgrade level, and the copper prices of its ammunition.
struct S_FruitDate {
    Enum_FruitName name = Enum_FruitName::None;
    float attack = 0;
    float storageMultiple = 0;  ///< the damage factor of a charged or burst shot
    float storageTime = 0;      ///< how long it takes to charge
    float factor = 0;
    int price10 = 0;
    int price50 = 0;
    int price100 = 0;
};

/// What the player has of one fruit.
struct S_FruitInfo {
    Enum_FruitName name = Enum_FruitName::None;
    bool unlocked = false;
    int count = 0;  ///< ammunition
    int level = 0;
    S_FruitDate fruitDate;
};

}  // namespace peach
