#pragma once

#include "foundation/data/PayName.h"
#include "foundation/data/UserInfo.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;

/// The popup that explains VIP status and grants it. It stays open afterwards, and shows nothing on the top bar itself.
class VipInfoLayer final : public BaseLayer {
public:
    static constexpr int kGold = 200;

    void initInfo(S_UserInfo& user, Callback onSuccess = doNothing);

private:
    void buyEvent() { pay(Enum_PayName::Vip); }
    void returnEnvet();
    void pay(Enum_PayName offer) { buyCallBack(offer); }
    void buyCallBack(Enum_PayName offer);
    void refreshVip();

    Widget* buyButton = nullptr;
    S_UserInfo* userInfo = nullptr;
    Callback successCallback;
};

}  // namespace peach
