#pragma once

#include "meta/offers/PackOfferLayer.h"

namespace peach {

/// The heap of copper that is offered when the player is short of it.
class GoldGiftLayer final : public PackOfferLayer {
public:
    GoldGiftLayer()
        : PackOfferLayer({.name = Enum_PayName::GoldGiftPack,
                          .event = Enum_AnalyticsId::GoldGiftPack,
                          .layout = "FruitUI/goldGift.json",
                          .panel = "Panel_32",
                          .copper = 39999}) {}
};

}  // namespace peach
