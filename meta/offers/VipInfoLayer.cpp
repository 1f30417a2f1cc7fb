/*
 * Shows the VIP popup and, on purchase, writes the status and its perks into the caller's record.
 * initInfo stores that record, the button and the callback, on which the other methods depend, so
 * it must be called first.
 */
#include "meta/offers/VipInfoLayer.h"

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr int kFreeTrials = 2;

}  // namespace

void VipInfoLayer::initInfo(S_UserInfo& user, Callback onSuccess) {
    userInfo = &user;
    successCallback = std::move(onSuccess);

    addChild(make<ShieldLayer>());
    const Widget* panel = addChild(loadLayout("FruitUI/vipInfo.json"))->find("Panel_29");
    buyButton = panel->find("buyBtn");
    buyButton->onClick(this, &VipInfoLayer::buyEvent);
    panel->find("returnBtn")->onClick(this, &VipInfoLayer::returnEnvet);
    refreshVip();
}

void VipInfoLayer::refreshVip() {
    // Touch follows the status, so once vip is set the button can't grant the perks a second time.
    buyButton->setTouchEnabled(!userInfo->vip);
    buyButton->find<ImageView>("text")->setPicture(userInfo->vip ? "FruitUI/vipInfo/text_2.png"
                                                                 : "FruitUI/vipInfo/text_1.png");
}

void VipInfoLayer::buyCallBack(Enum_PayName offer) {
    if (offer != Enum_PayName::Vip) return;
    analyticsEvent(Enum_AnalyticsId::Vip);
    playSound(Sfx::ButtonClick);
    userInfo->vip = true;
    userInfo->freeGoldShake = true;
    addTo(userInfo->freeTrialTimes, kFreeTrials);
    addTo(userInfo->gold, kGold);
    // The record is complete and saved before successCallback runs, so a callback such as
    // MainScene's has only the gain left to show.
    GameDateManager::getInstance().setUserInfo(*userInfo);
    refreshVip();
    successCallback();
}

void VipInfoLayer::returnEnvet() {
    playSound(Sfx::ButtonBack);
    freeMemory();
    removeFromParent();
}

}  // namespace peach
