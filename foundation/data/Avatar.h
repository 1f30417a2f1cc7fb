#pragma once

#include <string>

// The head pictures that stand for a player.

namespace peach::avatars {

/// Heads 101-106 are the fruits and 107-109 are for VIPs.
inline constexpr int kHeroBase = 100;
inline constexpr int kHeroCount = 9;

/// Heads 201-219 are the monsters, by handbook entry.
inline constexpr int kMonsterBase = 200;
inline constexpr int kMonsterCount = 19;

inline constexpr int kDefault = kHeroBase + 1;

constexpr bool isHero(int avatar) {
    return avatar > kHeroBase && avatar <= kHeroBase + kHeroCount;
}

constexpr bool isMonster(int avatar) {
    return avatar > kMonsterBase && avatar <= kMonsterBase + kMonsterCount;
}

/// A number that names no head counts as the peach.
constexpr int validated(int avatar) {
    return isHero(avatar) || isMonster(avatar) ? avatar : kDefault;
}

/// The picture of a head, for any number.
std::string picture(int avatar);

}  // namespace peach::avatars
