#pragma once

#include "foundation/data/Monsters.h"

// How monsters grow stronger as the game goes on, and which of them are worth robbing.

namespace peach {

/// The factor on a kind's hp in a campaign level. Bosses never grow, and the early kinds stop growing at level 45.
float campaignHpFactor(Enum_MonsterName kind, int level);

/// The factor on every kind's hp in a wave of the timed mode.
float timedHpFactor(int waveLevel, int waveStep);

/// In the timed mode every monster takes this many times as long between its blows.
inline constexpr float kTimedIntervalFactor = 2;

/// Shields, claws and pitchforks carry no purse.
constexpr bool isLifeless(Enum_MonsterName kind) {
    return kind == Enum_MonsterName::DunPai || kind == Enum_MonsterName::BaiGuZhua || kind == Enum_MonsterName::JvCha;
}

}  // namespace peach
