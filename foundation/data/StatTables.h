#pragma once

#include <string_view>

#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"

// The built-in numbers of fruits and monsters. Whatever is not in the tables has stats of 0 and no animation.

namespace peach::stats {

/// The highest level doubles the attack; a VIP pays a fifth less for ammunition.
S_FruitDate ofFruit(Enum_FruitName fruit, int level, bool vip);
S_MonsterDate ofMonster(Enum_MonsterName kind);

std::string_view animationOf(Enum_FruitName fruit);
std::string_view animationOf(Enum_MonsterName kind);

}  // namespace peach::stats
