#pragma once

#include "meta/offers/PackOfferLayer.h"

namespace peach {

/// The luxury pack, offered when gold or power is short: some of everything, and the iron fence.
class LuxuryLayer final : public PackOfferLayer {
public:
    LuxuryLayer();

private:
    void grantExtras(S_UserInfo& user) const override;
    void decorate(Widget& background) override;
};

}  // namespace peach
