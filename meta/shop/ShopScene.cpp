/*
 * Builds the shop from its layout and turns taps on its frames into purchases. setUpPages ties
 * each frame to its place in priceList by tag, and buyEvent uses that tag to tell offers from
 * goods. Goods go through buy, which charges copper or gold before grant hands them over; gold
 * packs are credited in buyCallBack. Both ways end in finishPurchase, which saves the record and
 * redraws. The offer layers are given refreshBuyAfter as their callback, so that counts, prices
 * and the fence's badge follow userInfo after them too.
 */
#include "meta/shop/ShopScene.h"

#include <algorithm>

#include "foundation/data/Amounts.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/offers/VipInfoLayer.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/Label.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/PageView.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kItemsPerPage = 6;
constexpr float kFrameRestSeconds = 0.2f;
constexpr int kGreetingZ = 2;
constexpr int kVipZ = 10;

std::string shopText(std::string_view key) {
    return Tool::readXmlString("fonts/shopIntroduce.xml", key);
}

Label* makeCountLabel() {
    auto* label = make<Label>("", 11.5f);
    label->setBox({86, 100});
    label->setAlignment(HAlign::Center);
    label->setAnchor(anchor::kTop);
    label->setTextColor({255, 206, 15});
    return label;
}

// Copper is kept in a purse, and None stands for the fence or an offer, so neither gets a label
// with the number owned.
bool isProp(Enum_PropsName goods) {
    return goods != Enum_PropsName::None && goods != Enum_PropsName::Copper;
}

}  // namespace

Scene* ShopScene::createScene(Enum_Jump_Scene returnTo) {
    return make<Scene>(make<ShopScene>(returnTo));
}

void ShopScene::init() {
    BaseScene::init();
    SoundManager::getInstance().stopBackgroudMusic();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Shop);
    // Has to come before the armature below is made, which looks the animation up by the last part
    // of this path.
    Animations::getInstance().load("animation/mainButtonAnimation/mainButtonAnimation");

    Widget* panel = addChild(loadLayout("FruitUI/shop.json"))->find("Panel_45");
    setUpPages(*panel->find("shopBG"));

    buyVipButton = panel->find("buyVipBtn");
    buyVipButton->onClick(this, &ShopScene::buyVipEvent);
    const Vec2 besideButton = buyVipButton->getPosition() + Vec2{-40, 0};
    vipAnimation = addArmatureAt(besideButton, make<Armature>("mainButtonAnimation", "vip"), panel, 2);
    vipAnimation->setScale(0.9f);
    panel->find("returnBtn")->onClick(this, &ShopScene::returnEvent);

    showLuxury(kGreetingZ);
    createTopUI();
    copperAddButton->setVisible(false);
    goldAddButton->setVisible(false);
    // Needs the labels and the fence's frame that setUpPages has collected.
    refreshBuyAfter();
}

void ShopScene::setUpPages(const Widget& shelves) {
    pageView = shelves.find<PageView>("shopPage");
    pageView->onTurn([this] { pageviewCallBack(); });
    for (int number = 0; number < std::ssize(priceList); ++number) {
        const Widget* page = pageView->getPage(number / kItemsPerPage);
        // Pages count from 0 and the frames' names from 1: item 7 is itemFrame2 on page 1.
        setUpItem(*page->find(Tool::formatString("itemFrame%d", number % kItemsPerPage + 1)), number);
    }

    pageButtons = {shelves.find("leftButtonBorder/button"), shelves.find("rightButtonBorder/button")};
    for (int page = 0; Widget * button : pageButtons) {
        // The tag is the page that the button leads to: 0 for the left one, 1 for the right one.
        button->setTag(page++);
        button->onTouch(this, &ShopScene::touchPage);
    }
    // Sets the buttons for the page shown first, before any turn has happened.
    pageviewCallBack();
}

void ShopScene::setUpItem(Widget& frame, int number) {
    const ShopItem& item = priceList[number];
    frame.setTag(number);
    frame.setTouchEnabled(true);
    frame.onClick(this, &ShopScene::buyEvent);
    // Keeping the item's address is fine, since priceList lives as long as the program.
    priceLabels.push_back({frame.find<TextAtlas>("price"), &item});

    if (isProp(item.goods)) countLabels.push_back({frame.addChildAt({55, 23}, makeCountLabel()), item.goods});
    if (&item == &priceList.back()) ironFenceFrame = &frame;
}

// Buying.

void ShopScene::buyEvent(Widget& frame) {
    // The top bar offers the luxury pack too, and the shelves do not hear of the fence that it brings.
    if (&frame == ironFenceFrame && userInfo.ironFence) return refreshBuyAfter();

    // A short rest keeps a double tap from buying twice.
    frame.setEnabled(false);
    // The fence is asked about again when the rest is over: if it has been bought by then, its
    // frame must stay disabled.
    frame.run(after(kFrameRestSeconds,
                    [this, &frame] { frame.setEnabled(&frame != ironFenceFrame || !userInfo.ironFence); }));

    const ShopItem& item = priceList[frame.getTag()];
    if (item.offer == Enum_PayName::LuxuryPack) {
        showLuxury(0);
    } else if (item.kind == ShopItem::Kind::Offer) {
        pay(item.offer);
    } else {
        buy(item);
    }
}

void ShopScene::buy(const ShopItem& item) {
    const bool isForCopper = item.kind == ShopItem::Kind::Copper;
    // A reference, so that the deduction below changes userInfo itself.
    int& purse = isForCopper ? userInfo.copper : userInfo.gold;
    const int price = item.priceFor(userInfo.vip);
    // Exactly the price is enough. With less, nothing is taken and an offer opens instead: the
    // gold gift for copper, the luxury pack for gold.
    if (purse < price) {
        return isForCopper ? openOffer<GoldGiftLayer>(*this, userInfo, 0, [this] { refreshBuyAfter(); })
                           : showLuxury(0);
    }

    purse -= price;
    changeEffect(isForCopper ? Enum_PropsName::Copper : Enum_PropsName::Gold, 0);
    playSound(Sfx::Purchase);
    grant(item);
    finishPurchase();
}

void ShopScene::grant(const ShopItem& item) {
    userInfo.credit(item.goods, item.amount);
    // None means the fence here. Offers carry None as well, so they must not reach this method;
    // buyEvent sends them another way.
    if (item.goods == Enum_PropsName::None) userInfo.ironFence = true;
    if (item.goods == Enum_PropsName::Copper) {
        analyticsEvent(Enum_AnalyticsId::ShopItem);
        changeEffect(item.goods, item.amount);
    }
}

void ShopScene::buyCallBack(Enum_PayName offer) {
    const auto* pack = std::ranges::find(kGoldPacks, offer, &GoldPack::offer);
    // The luxury pack is not in the table. A name that is not found adds no gold and saves
    // nothing.
    if (pack == kGoldPacks.end()) return;

    const int gold = userInfo.vip ? pack->goldForVip : pack->gold;
    addTo(userInfo.gold, gold);
    changeEffect(Enum_PropsName::Gold, gold);
    analyticsEvent(pack->event);
    finishPurchase();
}

void ShopScene::finishPurchase() {
    saveUserInfo();
    showToast(shopText("buyTips"));
    refreshBuyAfter();
}

void ShopScene::refreshBuyAfter() {
    for (const auto& [label, prop] : countLabels) {
        label->setText(shopText("haveNum1") + std::to_string(userInfo.props[prop].count) + shopText("haveNum2"));
    }
    for (const auto& [label, item] : priceLabels) label->setNumber(item->priceFor(userInfo.vip));

    constexpr int kOwnedTag = 1;
    // The tag marks the badge, so that repeated refreshes add it just once.
    if (!userInfo.ironFence || ironFenceFrame->getChildByTag(kOwnedTag)) return;
    auto* badge = make<ImageView>("FruitUI/shop/haveIronFecen.png");
    badge->setAnchor(anchor::kBottomRight);
    ironFenceFrame->addChildAt({ironFenceFrame->getSize().width, 0}, badge, 0, kOwnedTag);
    ironFenceFrame->setEnabled(false);
}

// Offers, pages and the way out.

void ShopScene::showLuxury(int z) {
    openOffer<LuxuryLayer>(*this, userInfo, z, [this] { refreshBuyAfter(); });
}

void ShopScene::buyVipEvent() {
    playSound(Sfx::ButtonOpen);
    addChild(make<VipInfoLayer>(), kVipZ)->initInfo(userInfo, [this] { refreshBuyVip(); });
}

void ShopScene::refreshBuyVip() {
    changeEffect(Enum_PropsName::Gold, VipInfoLayer::kGold);
    // VIP lowers the prices, so their labels have to be redrawn.
    refreshBuyAfter();
}

void ShopScene::touchPage(Widget& button, TouchPhase phase) {
    playSound(Sfx::ButtonClick);
    if (phase == TouchPhase::Ended) pageView->scrollToPage(button.getTag());
}

void ShopScene::pageviewCallBack() {
    for (Widget* button : pageButtons) {
        // The button of the current page is dimmed and takes no touches, so with two pages one
        // button is live at a time.
        const bool leadsElsewhere = button->getTag() != pageView->getCurrentPage();
        button->setBright(leadsElsewhere);
        button->setTouchEnabled(leadsElsewhere);
    }
}

void ShopScene::returnEvent(Widget& button) {
    playSound(Sfx::ButtonBack);
    SoundManager::getInstance().stopBackgroudMusic();
    // Keeps a second tap from starting the change of scene again.
    button.setEnabled(false);
    freeMemory();
    changeScene(routes().returnFrom(returnScene));
}

}  // namespace peach
