#pragma once

#include "platform/core/Enums.h"

namespace peach {

/// The six battle props, followed by the things that are only ever picked up or won.
enum class Enum_PropsName {
    None = 0,
    SkyFire,
    IceBarrier,
    IceSnow,
    Repair,
    MonkeyAngry,
    Mammon,
    Copper,
    Gold,
    Power,
    TreasureChest,
};

/// The props that a player keeps in stock.
inline constexpr auto kBattleProps = enumRange(Enum_PropsName::SkyFire, Enum_PropsName::Mammon);

constexpr bool isBattleProp(Enum_PropsName name) {
    return name >= Enum_PropsName::SkyFire && name <= Enum_PropsName::Mammon;
}

/// The player's stock of one prop.
struct S_PropsInfo {
    Enum_PropsName name = Enum_PropsName::None;
    int count = 0;
};

}  // namespace peach
