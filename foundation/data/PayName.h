#pragma once

namespace peach {

/// The game's offers. Confirming one grants its contents at once; no real money is involved.
enum class Enum_PayName {
    None = 0,
    Mammon = 1,
    GoldGiftPack = 2,
    Revive = 3,
    PineappleUnlock = 4,
    FruitMaxLevel = 5,
    OneTimePack = 6,
    Vip = 7,
    GoldPack528 = 8,
    LuxuryPack = 9,
    GoldPack58 = 10,
    GoldPack158 = 11,
    GoldPack20 = 12,
    AddFruit = 105,
    AddTime = 106,
    BackStep = 107,
};

}  // namespace peach
