/*
 * Holds the shop's goods and prices as compile-time tables. ShopScene numbers its frames by
 * position in priceList, so the order here decides the page and frame of an item, and the last
 * entry has to be the iron fence. An entry of kind Offer names a pack instead of goods, and
 * ShopScene::buyCallBack looks that name up in kGoldPacks to learn how much gold to add.
 */
#pragma once

#include <array>

#include "foundation/data/PayName.h"
#include "foundation/data/Props.h"
#include "foundation/ui/AnalyticsId.h"

namespace peach {

/// One frame of the shop.
struct ShopItem {
    enum class Kind { Copper = 1, Gold = 2, Offer = 3 };  ///< what it is paid with; an offer costs nothing

    Kind kind;
    int price = 0;                                ///< an offer shows the gold that it holds instead
    Enum_PropsName goods = Enum_PropsName::None;  ///< none for the iron fence
    int amount = 1;
    Enum_PayName offer = Enum_PayName::None;

    constexpr int priceFor(bool isVip) const {
        // The VIP price is four fifths, cut down to a whole number: 599 becomes 479, and 4 becomes
        // 3. An offer keeps its number, which is an amount of gold on show and not a charge.
        return isVip && kind != Kind::Offer ? static_cast<int>(static_cast<float>(price) * 0.8f) : price;
    }
};

// clang-format off
/// Six to a page.
inline constexpr std::array<ShopItem, 12> priceList{{
    {.kind = ShopItem::Kind::Offer,  .price = 100, .offer = Enum_PayName::LuxuryPack},
    {.kind = ShopItem::Kind::Offer,  .price = 20,  .offer = Enum_PayName::GoldPack20},
    {.kind = ShopItem::Kind::Offer,  .price = 58,  .offer = Enum_PayName::GoldPack58},
    {.kind = ShopItem::Kind::Offer,  .price = 158, .offer = Enum_PayName::GoldPack158},
    {.kind = ShopItem::Kind::Offer,  .price = 528, .offer = Enum_PayName::GoldPack528},
    {.kind = ShopItem::Kind::Gold,   .price = 10,  .goods = Enum_PropsName::Copper, .amount = 2000},
    {.kind = ShopItem::Kind::Copper, .price = 599, .goods = Enum_PropsName::SkyFire},
    {.kind = ShopItem::Kind::Copper, .price = 799, .goods = Enum_PropsName::IceBarrier},
    {.kind = ShopItem::Kind::Gold,   .price = 8,   .goods = Enum_PropsName::IceSnow},
    {.kind = ShopItem::Kind::Gold,   .price = 4,   .goods = Enum_PropsName::Repair},
    {.kind = ShopItem::Kind::Gold,   .price = 12,  .goods = Enum_PropsName::MonkeyAngry},
    {.kind = ShopItem::Kind::Gold,   .price = 200},
}};

struct GoldPack {
    Enum_PayName offer;
    int gold;
    // A fifth more than gold, rounded down: 58 gives 69.
    int goldForVip;
    Enum_AnalyticsId event;
};

inline constexpr std::array<GoldPack, 4> kGoldPacks{{
    {Enum_PayName::GoldPack20,   20,  24, Enum_AnalyticsId::GoldPack20},
    {Enum_PayName::GoldPack58,   58,  69, Enum_AnalyticsId::GoldPack58},
    {Enum_PayName::GoldPack158, 158, 189, Enum_AnalyticsId::GoldPack158},
    {Enum_PayName::GoldPack528, 528, 633, Enum_AnalyticsId::GoldPack528},
}};
// clang-format on

}  // namespace peach
