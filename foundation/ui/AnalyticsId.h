#pragma once

namespace peach {

/// The analytics events with a fixed number.
enum class Enum_AnalyticsId {
    SpecialLevelEntry = 1,
    PowerRefill = 3,
    GoldShake = 4,
    MammonGrant = 5,
    OneTimePack = 6,
    LuxuryPack = 7,
    GoldGiftPack = 8,
    Vip = 11,
    GoldPack20 = 12,
    GoldPack58 = 13,
    GoldPack158 = 14,
    GoldPack528 = 15,
    ShopItem = 16,
    FruitMaxLevel = 17,
    PineappleUnlock = 18,
    LevelStart = 22,
};

}  // namespace peach
