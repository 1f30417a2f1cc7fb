#pragma once

#include "foundation/data/Fruits.h"
#include "foundation/data/Monsters.h"
#include "foundation/data/Props.h"

// The keys of the save file. Every later build must read what an earlier one wrote, so no number here may change.

namespace peach {

enum class Enum_SaveName {
    Copper = 1,
    Gold = 2,
    Power = 3,
    FruitSlots = 4,
    Nickname = 5,
    TitleIndex = 6,
    Avatar = 7,
    Vip = 8,
    IronFence = 9,
    FreeTrialTimes = 10,
    FreeSilverShake = 11,
    FreeGoldShake = 12,
    RankTipShown = 13,
    RewardedWeek = 14,
    GiftBagBought = 15,
    FirstRunMark = 16,
    IfFirstLink = 17,
    TrialPrice = 19,
    BestPvpScore = 20,
    FurthestCustom = 300,
    LastLoginYear = 600,
    LastLoginDay = 601,
    LoginDays = 602,
    FirstRunTime = 603,
    PowerTime = 604,
    Guide701 = 701,
    Guide702,
    Guide703,
    Guide704,
    Guide705,
    Guide706,
    Guide707,
    Guide708,
    Guide709,
    Guide710,
    Guide711,
    Guide712,
    Guide713,
};

/// The keys that exist once for each fruit, monster, prop or level.
namespace save_key {

/// The profile also keeps an entry for no fruit and one for no monster.
inline constexpr auto kSavedFruits = enumRange(Enum_FruitName::None, Enum_FruitName::Pineapple);
inline constexpr auto kSavedMonsters = enumRange(Enum_MonsterName::None, Enum_MonsterName::JvCha);

constexpr Enum_SaveName item(int id, int offset) {
    constexpr int kKeysPerItem = 100000;
    return static_cast<Enum_SaveName>(id * kKeysPerItem + offset);
}

// clang-format off
constexpr Enum_SaveName fruitUnlocked(Enum_FruitName fruit) { return item(toInt(fruit), 100); }
constexpr Enum_SaveName fruitCount(Enum_FruitName fruit)    { return item(toInt(fruit), 101); }
constexpr Enum_SaveName fruitLevel(Enum_FruitName fruit)    { return item(toInt(fruit), 102); }
constexpr Enum_SaveName monsterSeen(Enum_MonsterName kind)  { return item(toInt(kind), 400); }
constexpr Enum_SaveName propCount(Enum_PropsName prop)      { return item(toInt(prop), 500); }
constexpr Enum_SaveName levelStars(int level)               { return item(level, 301); }
constexpr Enum_SaveName levelBestScore(int level)           { return item(level, 302); }
constexpr Enum_SaveName levelRankBox(int level)             { return item(level, 303); }
constexpr Enum_SaveName levelSpareFlag(int level)           { return item(level, 18); }
// clang-format on

}  // namespace save_key
}  // namespace peach
