/*
 * Shows an offer popup built from the layout and amounts in pack, and credits the caller's record
 * when the offer is taken. initLayer has to run first, as it stores the record and the callbacks
 * that the other methods use. The buy button leads to buyCallBack and the return button to
 * returnEnvet, and both end in close with their own callback.
 */
#include "meta/offers/PackOfferLayer.h"

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Power.h"
#include "foundation/ui/BaseScene.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/common/AnimatedButton.h"
#include "platform/animation/Animations.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr std::uint8_t kShieldOpacity = 200;

}  // namespace

void PackOfferLayer::initLayer(S_UserInfo& user, Callback onSuccess, Callback onCancel) {
    userInfo = &user;
    successCallback = std::move(onSuccess);
    cancelCallback = std::move(onCancel);

    Animations::getInstance().load("animation/buttonAnimation/buttonAnimation");
    addChild(make<ShieldLayer>(kShieldOpacity));
    Widget* background = addChild(loadLayout(pack.layout))->find(pack.panel)->find("background");

    Widget* buyButton = background->find("buyBtn");
    onAnimatedClick(*buyButton, *coverButton(*this, *buyButton, "buttonAnimation", "buy"), [this] { buyEvent(); });
    background->find("returnBtn")->onClick(this, &PackOfferLayer::returnEnvet);
    decorate(*background);
}

void PackOfferLayer::buyCallBack(Enum_PayName offer) {
    if (offer != pack.name) return;
    analyticsEvent(pack.event);
    addTo(userInfo->copper, pack.copper);
    addTo(userInfo->gold, pack.gold);
    power::change(*userInfo, pack.power, GetRandomGoods::getSystemSecond());
    grantExtras(*userInfo);

    showGains();
    // Saved after grantExtras, so that the extras are stored together with the currencies.
    GameDateManager::getInstance().setUserInfo(*userInfo);
    close(successCallback);
}

void PackOfferLayer::showGains() const {
    auto* screen = dynamic_cast<BaseScene*>(getParent());
    // The goods are in the record already, so under another kind of parent only the display is
    // skipped.
    if (!screen) return;
    if (pack.copper > 0) screen->changeEffect(Enum_PropsName::Copper, pack.copper);
    if (pack.gold > 0) screen->changeEffect(Enum_PropsName::Gold, pack.gold);
    if (pack.power > 0) screen->changeEffect(Enum_PropsName::Power, pack.power);
}

void PackOfferLayer::returnEnvet(Widget& button) {
    button.setTouchEnabled(false);
    close(cancelCallback);
}

void PackOfferLayer::close(const Callback& outcome) {
    // The callback runs while the popup still has its parent. Removal comes last, because the
    // popup may not outlive it.
    outcome();
    freeMemory();
    removeFromParent();
}

}  // namespace peach
