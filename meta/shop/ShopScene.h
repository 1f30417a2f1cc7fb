/*
 * Declares the shop's scene and the lists that link its widgets to the data they show. init fills
 * the lists once, and each refresh walks them instead of searching the layout again. The widget
 * pointers stay null until init has run.
 */
#pragma once

#include <array>
#include <vector>

#include "foundation/ui/BaseScene.h"
#include "foundation/ui/JumpScene.h"
#include "meta/shop/PriceList.h"

namespace peach {

class Label;
class PageView;

/// The shop: gold, copper, props and the iron fence on two pages. It greets every visit with the luxury offer.
class ShopScene final : public BaseScene {
public:
    static Scene* createScene(Enum_Jump_Scene returnTo);

    explicit ShopScene(Enum_Jump_Scene returnTo) : returnScene(returnTo) {}
    void init() override;

private:
    // Pairs a price's label with its entry in priceList, so that the price can be worked out again
    // when VIP changes.
    struct PriceLabel {
        TextAtlas* label;
        const ShopItem* item;
    };

    struct CountLabel {
        Label* label;
        Enum_PropsName prop;
    };

    void setUpItem(Widget& frame, int number);
    void setUpPages(const Widget& shelves);

    void buyEvent(Widget& frame);
    void buy(const ShopItem& item);
    void grant(const ShopItem& item);
    void pay(Enum_PayName offer) { buyCallBack(offer); }
    void buyCallBack(Enum_PayName offer);
    void finishPurchase();
    void refreshBuyAfter();

    void showLuxury(int z);
    void buyVipEvent();
    void refreshBuyVip();
    void touchPage(Widget& button, TouchPhase phase);
    void pageviewCallBack();
    void returnEvent(Widget& button);

    Enum_Jump_Scene returnScene;
    PageView* pageView = nullptr;
    Armature* vipAnimation = nullptr;
    Widget* buyVipButton = nullptr;
    // The frame of the last entry in priceList, which buyEvent and refreshBuyAfter treat apart.
    Widget* ironFenceFrame = nullptr;
    std::vector<CountLabel> countLabels;
    std::vector<PriceLabel> priceLabels;
    std::array<Widget*, 2> pageButtons{};
};

}  // namespace peach
