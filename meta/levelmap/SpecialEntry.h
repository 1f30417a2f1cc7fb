#pragma once

#include "foundation/data/UserInfo.h"

// What it takes to enter a special level: a fruit that is strong enough, and a free entry or gold.
namespace peach::special_entry {

/// The first special level takes any fruit that the player owns, and each later one asks for one upgrade more.
bool qualifies(const S_UserInfo& user, Enum_FruitName fruit, int level);

/// What a player goes in with who has no fruit that qualifies, owned or not, so that every level can be entered.
inline constexpr Enum_FruitName kLentFruit = Enum_FruitName::Pineapple;

/// The first fruit that qualifies, or else `kLentFruit`.
Enum_FruitName suggestedFruit(const S_UserInfo& user, int level);

enum class Payment { Free, Gold, Unaffordable };

/// Takes a free entry, or else the price, which then rises. Takes nothing from a player who has neither.
Payment pay(S_UserInfo& user);

}  // namespace peach::special_entry
