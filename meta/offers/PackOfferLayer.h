#pragma once

#include <string_view>

#include "foundation/data/PayName.h"
#include "foundation/data/UserInfo.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;

/// A popup that offers a pack of goods. Taking it puts them into the caller's profile record at once, and saves it.
class PackOfferLayer : public BaseLayer {
public:
    void initLayer(S_UserInfo& user, Callback onSuccess = doNothing, Callback onCancel = doNothing);

protected:
    struct Pack {
        Enum_PayName name;
        Enum_AnalyticsId event;
        std::string_view layout;
        std::string_view panel;
        int copper = 0;
        int gold = 0;
        int power = 0;
    };

    explicit PackOfferLayer(const Pack& pack) : pack(pack) {}

    /// Grants what the pack holds beyond its currencies.
    virtual void grantExtras(S_UserInfo& /*user*/) const {}
    virtual void decorate(Widget& /*background*/) {}

private:
    void buyEvent() { pay(pack.name); }
    void returnEnvet(Widget& button);
    void pay(Enum_PayName offer) { buyCallBack(offer); }
    void buyCallBack(Enum_PayName offer);
    void showGains() const;
    void close(const Callback& outcome);

    Pack pack;
    S_UserInfo* userInfo = nullptr;
    Callback successCallback;
    Callback cancelCallback;
};

/// Opens the offer on a screen, for the profile record that the screen works on.
template <std::derived_from<PackOfferLayer> Offer>
void openOffer(Node& screen, S_UserInfo& user, int z = 0, Callback onSuccess = doNothing,
               Callback onCancel = doNothing) {
    screen.addChild(make<Offer>(), z)->initLayer(user, std::move(onSuccess), std::move(onCancel));
}

}  // namespace peach
