#pragma once

#include <optional>

#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"

// What the campaign brings in, level by level.

namespace peach {

/// The monster kind whose card the level shows.
std::optional<Enum_MonsterName> monsterIntroducedBy(int level);

/// The fruit that playing the level to its end unlocks, won or lost.
std::optional<Enum_FruitName> fruitUnlockedBy(int level);

}  // namespace peach
