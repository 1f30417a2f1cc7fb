/*
 * Sets up a pack of 2000 copper and 18 gold for the shared offer popup, and adds one of each
 * battle prop except Mammon.
 */
#pragma once

#include "meta/offers/PackOfferLayer.h"

namespace peach {

/// The starter gift, which a player can take once.
class OneRMBLayer final : public PackOfferLayer {
public:
    OneRMBLayer()
        : PackOfferLayer({.name = Enum_PayName::OneTimePack,
                          .event = Enum_AnalyticsId::OneTimePack,
                          .layout = "FruitUI/oneRMB.json",
                          .panel = "Panel_4",
                          .copper = 2000,
                          .gold = 18}) {}

private:
    void grantExtras(S_UserInfo& user) const override {
        for (const Enum_PropsName prop : kBattleProps) {
            if (prop != Enum_PropsName::Mammon) user.credit(prop, 1);
        }
        // Set before buyCallBack saves the record; MainScene::initInfo reads it to hide the gift
        // button.
        user.giftBagBought = true;
    }
};

}  // namespace peach
