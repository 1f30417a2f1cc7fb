#pragma once

#include "foundation/data/Fruits.h"

namespace peach {
class BaseMonster;
}

/// What the battle's bot makes of the running battle.
namespace peach::tactics {

/// How urgently the monster wants shooting; always above nothing.
float dangerOf(const BaseMonster& monster);

/// A charge takes twice as long as a plain shot, but earns a fifth of a burst.
bool wantsCharge();

/// Whether there is enough on the field to spend ten heavy shots on.
bool wantsBurst();

/// The fruit to have loaded. Bought ammunition is kept for when the field is too much for the loaded fruit.
Enum_FruitName chooseFruit();

}  // namespace peach::tactics
