#pragma once

#include "foundation/data/PayName.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class ImageView;
class Widget;

/// A monster has broken through. The field stands still while the player has five seconds to take a second chance:
/// a whole fence, and the God of Wealth to clear the field.
class ReviveLayer final : public BaseLayer {
public:
    void init() override;
    void freeMemory() override;

private:
    static constexpr int kCountdownSeconds = 5;

    void showPrice(const Widget& board);
    void gameEndCountdownTimer();
    void touchRevive();
    void pay(Enum_PayName offer) { buyCallBack(offer); }
    void buyCallBack(Enum_PayName offer);
    void reviveAction();
    void close();

    Widget* panel = nullptr;
    int countdown = kCountdownSeconds;
    ImageView* countdownImage = nullptr;
};

}  // namespace peach
