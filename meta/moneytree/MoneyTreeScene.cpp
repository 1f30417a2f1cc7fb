/*
 * Runs a screen on which the player shakes a tree, free or for a price, and is shown a random
 * reward. One shake passes through shakeTree, costEvent, starShake and getRewardAfter: the price
 * is taken before any animation starts, and the reward is drawn once the box has had time to open.
 * The buttons stay locked from the payment to the last step of the label's sequence, so shakes
 * don't overlap. The armatures and the reward label are reused, and each sequence therefore ends
 * by putting them back into their resting state.
 */
#include "meta/moneytree/MoneyTreeScene.h"

#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "meta/offers/GoldGiftLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "platform/animation/Animations.h"
#include "platform/core/Random.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr std::string_view kAnimationFile = "moneyTree/moneyTree";
constexpr int kSilverShakeCopper = 1888;
constexpr int kGoldShakeGold = 20;

constexpr Vec2 kTreePlace{240, 340};
constexpr Vec2 kBoxPlace{240, 380};
constexpr float kBoxOpenSeconds = 1.3f;
constexpr int kOfferZ = 50;

// One flag picks both the text on the button and the cover over the price, so the two can't
// contradict each other.
void showFace(const Widget& button, const Widget& price, std::string_view pricedFace, bool isFree) {
    button.find<ImageView>("text")->setPicture(isFree ? "FruitUI/moneyTree/free.png" : pricedFace);
    price.find("freeCover")->setVisible(isFree);
}

}  // namespace

Scene* MoneyTreeScene::createScene(Enum_Jump_Scene returnTo) {
    return make<Scene>(make<MoneyTreeScene>(returnTo));
}

void MoneyTreeScene::init() {
    BaseScene::init();
    SoundManager::getInstance().stopBackgroudMusic();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Shop);
    Animations::getInstance().load(kAnimationFile);
    treePanel = addChild(loadLayout("FruitUI/moneyTree.json"))->find("Panel_33/moneyTreeBG");

    addTreePiece("BGEffect", {240, 350});
    treeAnimation = addTreePiece("treeStand", kTreePlace);
    leafAnimation = addTreePiece("leafStand", kTreePlace);
    treeBoxAnimation = addArmatureAt(kBoxPlace, make<Armature>("moneyTree"), this, 2);
    // Stays hidden until the show step in starShake.
    treeBoxAnimation->setVisible(false);

    silverButton = setUpShakeButton("silverBtn", Enum_DropType::Silver);
    goldButton = setUpShakeButton("goldBtn", Enum_DropType::Gold);
    silverPrice = treePanel->find<TextAtlas>("costCopper");
    silverPrice->setNumber(kSilverShakeCopper);
    goldPrice = treePanel->find<TextAtlas>("costGold");
    goldPrice->setNumber(kGoldShakeGold);
    treeReturnButton = treePanel->find("returnBtn");
    treeReturnButton->onClick(this, &MoneyTreeScene::returnEnvet);

    rewardLabel = treePanel->find<TextAtlas>("rewardNum");
    rewardLabel->setZOrder(10);
    // Scale 0 keeps the label out of sight until getRewardAfter lets it grow. The armature added
    // below is its child and so grows and shrinks with it.
    rewardLabel->setScale(0);
    addArmatureAt({0, -220}, make<Armature>("moneyTree", "BGEffect_2"), rewardLabel, -1);

    // Uses both buttons and both prices, so it can't move above the lookups.
    changeBtnState();
    createTopUI();
}

Armature* MoneyTreeScene::addTreePiece(std::string_view movement, Vec2 position) {
    return addArmatureAt(position, make<Armature>("moneyTree", movement), treePanel);
}

Widget* MoneyTreeScene::setUpShakeButton(std::string_view buttonName, Enum_DropType kind) {
    Widget* button = treePanel->find(buttonName);
    button->setTag(toInt(kind));
    button->onClick([this, kind] { shakeTree(kind); });
    return button;
}

void MoneyTreeScene::changeBtnState() {
    showFace(*silverButton, *silverPrice, "FruitUI/moneyTree/copperText.png", userInfo.freeSilverShake);
    showFace(*goldButton, *goldPrice, "FruitUI/moneyTree/goldText.png", userInfo.freeGoldShake);
}

// The return button is locked as well, so it can't be used to leave between the payment and the
// reward.
void MoneyTreeScene::setButtonsTouchable(bool touchable) {
    for (Widget* button : {silverButton, goldButton, treeReturnButton}) button->setTouchEnabled(touchable);
}

void MoneyTreeScene::shakeTree(Enum_DropType kind) {
    // A refused payment stops here, before the buttons are locked or anything moves.
    if (!costEvent(kind)) return;
    // A free gold shake is counted too, because costEvent returns true for it as well.
    if (kind == Enum_DropType::Gold) analyticsEvent(Enum_AnalyticsId::GoldShake);
    // A free shake may just have been used up, in which case the button has to show its price
    // again.
    changeBtnState();
    setButtonsTouchable(false);
    starShake(kind);
}

bool MoneyTreeScene::costEvent(Enum_DropType kind) {
    const bool isGold = kind == Enum_DropType::Gold;
    // The exchange reads the flag and clears it in one step. A free shake is therefore used before
    // the purse is touched, and can't be used twice.
    if (std::exchange(isGold ? userInfo.freeGoldShake : userInfo.freeSilverShake, false)) return true;

    int& purse = isGold ? userInfo.gold : userInfo.copper;
    const int price = isGold ? kGoldShakeGold : kSilverShakeCopper;
    // With 1887 copper a silver shake is refused and an offer opens; with 1888 it goes ahead and
    // leaves 0. The check keeps the purse from falling below zero.
    if (purse < price) {
        isGold ? openOffer<LuxuryLayer>(*this, userInfo, kOfferZ) : openOffer<GoldGiftLayer>(*this, userInfo, kOfferZ);
        return false;
    }
    purse -= price;
    // The price is already off the purse, so the amount passed is 0.
    changeEffect(isGold ? Enum_PropsName::Gold : Enum_PropsName::Copper, 0);
    return true;
}

void MoneyTreeScene::starShake(Enum_DropType kind) {
    playSound(Sfx::TreeShake);
    treeAnimation->play("treeShake", Loop::Once);
    leafAnimation->play("leafShake", Loop::Once);
    treeBoxAnimation->play(kind == Enum_DropType::Gold ? "goldBoxOpen" : "silverBoxOpen", Loop::Once);
    // The box is shown, the reward is drawn after 1.3 seconds, and the box then fades for half a
    // second and is hidden. The fadeIn(0) after hide restores its opacity unseen; without it the
    // next shake would show a transparent box.
    treeBoxAnimation->run(sequence(show(), after(kBoxOpenSeconds, [this, kind] { getRewardAfter(kind); }),
                                   fadeOut(0.5f), hide(), fadeIn(0)));
}

void MoneyTreeScene::getRewardAfter(Enum_DropType kind) {
    const Enum_PropsName reward = GetRandomGoods::randomGetReward(kind, userInfo.vip);
    const int amount = GetRandomGoods::getRewardNum(kind, reward, userInfo);
    rewardLabel->find<ImageView>("rewardIcon")->setPicture(GetRandomGoods::getPropsFile(reward));
    rewardLabel->setText(Tool::formatString(":%d", amount));

    const auto beReady = [this] {
        treeAnimation->play("treeStand");
        leafAnimation->play("leafStand");
        setButtonsTouchable(true);
    };
    // The label grows for 0.5 seconds, stays for 2 and fades for 0.8, so the buttons come back
    // about 3.3 seconds after the draw, long after the box has gone. Scaling to 0 comes before
    // fadeIn(0), or the label would flash up again at full size.
    rewardLabel->run(sequence(scaleTo(1, 0.5f), call([=, this] { changeEffect(reward, amount); }), delay(2),
                              fadeOut(0.8f), scaleTo(0, 0), fadeIn(0), call(beReady)));
}

void MoneyTreeScene::returnEnvet() {
    // Disabled first, so that a second tap can't start the scene change twice.
    treeReturnButton->setEnabled(false);
    playSound(Sfx::ButtonBack);
    freeMemory();
    Animations::getInstance().unload(kAnimationFile);
    SoundManager::getInstance().stopBackgroudMusic();
    changeScene(routes().returnFrom(jumpTarget));
}

}  // namespace peach
