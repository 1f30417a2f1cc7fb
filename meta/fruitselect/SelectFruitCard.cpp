/*
 * Fills the card from userInfo for shownFruit and handles the taps on it. setUpCard looks the
 * widgets up, and the refresh methods rely on those stored pointers from then on. Ammunition is
 * paid for in copper on the spot, while the pineapple and the full level are granted through
 * buyCallBack. Purchases and grants finish by calling setSelectFruitInfo, so that icons, slots,
 * card and offers all show the new state.
 */
#include "meta/common/StarPicture.h"
#include "meta/fruitselect/SelectFruitScene.h"

// The fruit selection's card, with the ammunition and the offers on it.

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/common/AnimatedButton.h"
#include "meta/fruitselect/SelectionRules.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/VipInfoLayer.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kPackSizes = 3;
constexpr Vec2 kFigurePlace{152, 305};
constexpr PressScale kOfferPress{.resting = 0.9f, .pressed = 1.1f};

constexpr int kPineappleGold = 50;
constexpr int kPineappleAmmo = 100;

constexpr int kVipZ = 10;
constexpr int kCombiningZ = 100;

// Fruit 2 with pack 1 gives 2 * 10000 + 19 + 1 = 20020. Pack sizes only move the last digits, so
// two fruits cannot share an event.
constexpr int ammoEvent(Enum_FruitName fruit, int packSize) {
    return toInt(fruit) * 10000 + 19 + packSize;
}

// The pack is worked out from the fruit's data at level 1, whatever level the player has reached,
// so an upgrade does not change the price or the amount.
AmmoPack packOf(Enum_FruitName fruit, int size) {
    return ammoPack(GameDateManager::getInstance().getFruitDate(fruit, 1), size);
}

}  // namespace

void SelectFruitScene::setUpCard() {
    card = panel->find("fruitInfoBorder");
    nameImage = card->find<ImageView>("name");
    attackTypeImage = card->find<ImageView>("attackType");
    ammoLabel = card->find<TextAtlas>("fruitNum");
    attackLabel = card->find<TextAtlas>("strNum");
    attackBonusLabel = card->find<TextAtlas>("addStrNum");
    for (int star = 1; star <= kMaxFruitLevel; ++star) {
        starImages.push_back(card->find<ImageView>(Tool::formatString("star_%d", star)));
    }
    // Widgets are named from 1 and sizes count from 0, so buy_1 sells size 0. Buttons and price
    // labels are appended together and share that index, which is why this setup may run only once
    // for a scene.
    for (int size = 0; size < kPackSizes; ++size) {
        Widget* button = ammoButtons.emplace_back(card->find(Tool::formatString("buy_%d", size + 1)));
        button->onClick([this, size] { touchBuyFriut(size); });
        ammoPriceLabels.push_back(button->find<TextAtlas>("num"));
    }

    Widget* vipButton = card->find("buyVip_1");
    vipAnimation =
        addArmatureAt(vipButton->getPosition() + Vec2{-55, 10}, make<Armature>("mainButtonAnimation", "vip"), card);
    // Both widgets open the same offer, and a press on either one swells the same animation.
    for (Widget* button : {vipButton, card->find("buyVip_2")}) {
        onAnimatedClick(
            *button, *vipAnimation, [this] { buyVipEvent(); }, kOfferPress);
    }

    Widget* fullLevel = card->find("fullLevel");
    fullLevelAnimation = coverButton(*this, *fullLevel, "selectFruitAnimation", "fullLevel_1");
    onAnimatedClick(
        *fullLevel, *fullLevelAnimation, [this] { touchFullLevel(); }, kOfferPress);
}

void SelectFruitScene::refreshCard() {
    const int level = userInfo.fruits[shownFruit].level;
    const int attack = static_cast<int>(GameDateManager::getInstance().getFruitDate(shownFruit, level).attack);
    // The bonus is a percentage of the attack: 30 with a bonus of 15 gives 4.5, shown as 4 because
    // the cast drops the fraction.
    const float bonus = static_cast<float>(attack) * userInfo.bonusCount(Enum_Bonuses::Attack) / 100;
    attackLabel->setNumber(attack);
    attackBonusLabel->setText(Tool::formatString(";%d", static_cast<int>(bonus)));

    nameImage->setPicture(pictureOf("name", shownFruit));
    attackTypeImage->setPicture(pictureOf("attackType", shownFruit));
    for (int star = 0; star < kMaxFruitLevel; ++star) {
        starImages[star]->setPicture(starPicture(star < level));
    }

    // This runs at each change of the selection, so the earlier figure has to go first or the
    // figures would pile up on the panel.
    removeArmatureFromParent(cardAnimation);
    cardAnimation =
        addArmatureAt(kFigurePlace, make<Armature>(GameDateManager::getFruitNameStr(shownFruit), "stand"), panel);
    cardAnimation->setScale(1.3f);
}

void SelectFruitScene::refreshAmmo() {
    const bool isEndless = shownFruit == Enum_FruitName::Peach;
    const int ammo = userInfo.fruits[shownFruit].count;
    ammoLabel->setText(isEndless ? "" : std::to_string(ammo));
    // The infinity sign hangs on the label as a child. Clearing the children first keeps it from
    // staying when another fruit is shown, and from doubling when the peach is shown again.
    ammoLabel->removeAllChildren();
    if (isEndless) ammoLabel->addChildAt({16, 11}, make<Sprite>("FruitUI/selectFriut/infinite.png"));

    // The peach never runs out and a full stock cannot grow, so in both cases the packs go dim,
    // take no touches and hide their prices.
    const bool isForSale = !isEndless && ammo < kMostAmmo;
    for (int size = 0; size < kPackSizes; ++size) {
        ammoButtons[size]->setBright(isForSale);
        ammoButtons[size]->setTouchEnabled(isForSale);
        ammoPriceLabels[size]->setVisible(isForSale);
        ammoPriceLabels[size]->setNumber(packOf(shownFruit, size).price);
    }
}

void SelectFruitScene::refreshOffers() {
    card->find("buyVip_1")->setEnabled(!userInfo.vip);
    card->find("buyVip_2")->setVisible(!userInfo.vip);
    fullLevelAnimation->setVisible(userInfo.fruits[shownFruit].level != kMaxFruitLevel);
    pineappleAnimation->setVisible(!owns(Enum_FruitName::Pineapple));
    // Hiding the animation is not enough: the button under it is a separate, transparent widget
    // that would still take touches.
    pineappleButton->setTouchEnabled(!owns(Enum_FruitName::Pineapple));
}

void SelectFruitScene::touchBuyFriut(int packSize) {
    playSound(Sfx::ButtonClick);
    if (shownFruit == Enum_FruitName::Peach) return;
    if (isPineappleOnLoan()) return touchPineapple();

    const AmmoPack pack = packOf(shownFruit, packSize);
    // The price is checked before anything changes, so a player who is short of copper is shown
    // the gold offer with ammunition and purse untouched.
    if (pack.price > userInfo.copper) return openOffer<GoldGiftLayer>(*this, userInfo);

    // A reference into userInfo, so the save below stores the new stock together with the copper
    // paid for it.
    int& ammo = userInfo.fruits[shownFruit].count;
    // The saturating sum cannot overflow, and the cap then holds the stock at kMostAmmo.
    ammo = std::min(saturatingAdd(ammo, pack.amount), kMostAmmo);
    userInfo.copper -= pack.price;
    saveUserInfo();
    changeEffect(Enum_PropsName::Copper, -pack.price);
    setSelectFruitInfo(shownFruit);
    analyticsEvent(ammoEvent(shownFruit, packSize));
}

// The offers.

void SelectFruitScene::touchPineapple() {
    if (owns(Enum_FruitName::Pineapple)) return;
    playSound(Sfx::ButtonClick);
    // A pineapple that has been earned skips the dialog and the payment, and goes straight to the
    // same grant as a bought one.
    if (hasEarnedPineapple(userInfo)) return buyCallBack(Enum_PayName::PineappleUnlock);
    createInfoBox(
        infoText(isPineappleOnLoan() ? "openPineapple_1" : "openPineapple"),
        [this] { pay(Enum_PayName::PineappleUnlock); }, true);
}

void SelectFruitScene::touchFullLevel() {
    if (shownFruit == Enum_FruitName::Pineapple) return;
    playSound(Sfx::ButtonOpen);
    pay(Enum_PayName::FruitMaxLevel);
}

void SelectFruitScene::buyVipEvent() {
    playSound(Sfx::ButtonOpen);
    addChild(make<VipInfoLayer>(), kVipZ)->initInfo(userInfo, [this] {
        changeEffect(Enum_PropsName::Gold, VipInfoLayer::kGold);
        setSelectFruitInfo(shownFruit);
    });
}

// Offers other than these two pass through without effect.
void SelectFruitScene::buyCallBack(Enum_PayName offer) {
    if (offer == Enum_PayName::PineappleUnlock) grantPineapple();
    if (offer == Enum_PayName::FruitMaxLevel) grantFullLevel();
}

void SelectFruitScene::grantPineapple() {
    analyticsEvent(Enum_AnalyticsId::PineappleUnlock);
    S_FruitInfo& pineapple = userInfo.fruits[Enum_FruitName::Pineapple];
    pineapple.unlocked = true;
    addTo(pineapple.count, kPineappleAmmo);
    addTo(userInfo.gold, kPineappleGold);
    saveUserInfo();

    // The guide info is a copy, so the cleared flag counts only once it is set back.
    // isPineappleOnLoan reads this flag, which means the loan ends as ownership begins.
    S_GuideInfo guide = GameDateManager::getInstance().getGuideInfo();
    guide.flag713 = false;
    GameDateManager::getInstance().setGuideInfo(guide);

    changeEffect(Enum_PropsName::Gold, kPineappleGold);
    playSound(Sfx::FruitUnlock);
    parkMarker();
    showPineappleCombining();
}

void SelectFruitScene::showPineappleCombining() {
    Node* shield = addChild(make<ShieldLayer>(), kCombiningZ);
    Armature* show = addArmatureAt(screen::kCentre, make<Armature>("selectFruitAnimation", "combining_1"), shield);
    // The first movement plays for 1.8 seconds and the second for 1.5. Until then the shield holds
    // off touches, so the selection cannot change under the show. The armature is a child of the
    // shield and is therefore taken off the list before the shield goes.
    run(sequence(after(1.8f, [show] { show->play("combining_2"); }), after(1.5f, [=, this] {
                     removeArmatureFromParent(show);
                     shield->removeFromParent();
                     setSelectFruitInfo(pickedFruit);
                 })));
}

void SelectFruitScene::grantFullLevel() {
    analyticsEvent(Enum_AnalyticsId::FruitMaxLevel);
    userInfo.fruits[shownFruit].level = kMaxFruitLevel;
    GameDateManager::getInstance().setFruitInfo(userInfo.fruits[shownFruit]);
    setSelectFruitInfo(shownFruit);
}

}  // namespace peach
