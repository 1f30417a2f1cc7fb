/*
 * Builds the level map screen and connects its parts: the wheel that carries the land, the trail
 * of levels, the panels and the ambience. init() creates them in order of need, and initInfo()
 * then brings the trail and the gift button up to date, again whenever progress or the gift
 * purchase changes. Taps on a level reach touchSelectCustom through the trail's callback, and taps
 * on the top buttons and the return button are told apart by widget name in touchButton. Every way
 * out to another scene shown here goes through leaveFor.
 */
#include "meta/levelmap/SelectCustom.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "meta/leaderboards/RankListLayer.h"
#include "meta/levelmap/SpecialEntry.h"
#include "meta/levelmap/TrialLayer.h"
#include "meta/moneytree/MoneyTreeScene.h"
#include "meta/offers/OneRMBLayer.h"
#include "meta/shop/ShopScene.h"
#include "platform/animation/Animations.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Widget.h"

namespace peach {
namespace {

constexpr int kPopupZ = 2;
constexpr int kReturnButtonZ = 3;
constexpr int kButtonAnimationZ = 11;

}  // namespace

Scene* SelectCustom::createScene(Enum_Jump_Scene opening) {
    auto* map = make<SelectCustom>();
    if (opening == Enum_Jump_Scene::TrialList) map->openTrialList();
    return make<Scene>(map);
}

void SelectCustom::init() {
    BaseScene::init();
    // Both observers capture this map, so freeMemory has to take them off again before it goes
    // away.
    Notifications::observe(this, RankListLayer::kBoxOpenedNotice, [this] { refreshBoxState(); });
    Notifications::observe(this, kRefreshCustomStar, [this] { initInfo(); });
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Menu);
    // Comes before the buttons and the trail, which create armatures from these animations.
    loadAnimations();
    createTopUI();
    listenToDrags();

    rootPanel = addChild(loadLayout("FruitUI/selectCustoms.json"))->find("Panel_8");
    customsPanel = rootPanel->find("customs");
    setUpButtons();
    wheel.emplace(*customsPanel);
    trail.emplace(*customsPanel, userInfo.avatar, [this](int level) { touchSelectCustom(level); });
    setUpPanels();
    ambience.emplace(*customsPanel);

    // Needs the trail and giftAnimation, so it can't move above setUpButtons or the creation of
    // the trail.
    initInfo();
    arrive();
}

void SelectCustom::onEnter() {
    offerGuide(Enum_GuideState::NormalCustom);
}

void SelectCustom::freeMemory() {
    BaseScene::freeMemory();
    Notifications::stopObserving(this, RankListLayer::kBoxOpenedNotice);
    Notifications::stopObserving(this, kRefreshCustomStar);
}

void SelectCustom::loadAnimations() {
    auto& animations = Animations::getInstance();
    for (const Enum_FruitName fruit : kFruits) {
        // Locked fruits are skipped to save loading, except the lent one, which can be needed
        // without being owned.
        if (!userInfo.fruits[fruit].unlocked && fruit != special_entry::kLentFruit) continue;
        animations.load("fruitAnimation/" + GameDateManager::getFruitNameStr(fruit));
    }
    animations.load("animation/rankAnimation/rankAnimation");
    animations.load("selectFruitAnimation/selectFruitAnimation");
    animations.load("clickAnimation/clickAnimation");
    animations.load("animation/mainButtonAnimation/mainButtonAnimation");
    animations.load("animation/customButtonAnimation/customButtonAnimation");
}

void SelectCustom::setUpButtons() {
    returnButton = rootPanel->find("return");
    returnButton->setZOrder(kReturnButtonZ);
    returnButton->onClick(this, &SelectCustom::touchButton);

    for (const auto* buttonName : {"trial", "moneyTree", "shop"}) setUpTopButton(buttonName, buttonName);
    // Only this animation is kept, because initInfo changes it once the gift is bought. Its
    // movement also has another name than its button, unlike the three above.
    giftAnimation = setUpTopButton("oneYuanGiftBag", "oneRmbGift");
}

Armature* SelectCustom::setUpTopButton(std::string_view buttonName, std::string_view movement) {
    Widget* button = customsPanel->find("topBorder")->find(buttonName);
    button->onClick(this, &SelectCustom::touchButton);
    return button->addChildAt(button->getSize().centre(), make<Armature>("mainButtonAnimation", movement),
                              kButtonAnimationZ);
}

// Safe to repeat: it reads everything from userInfo and adds no second set of widgets.
void SelectCustom::initInfo() {
    trail->showProgress(userInfo);
    if (!userInfo.giftBagBought) return;
    // The button stays in its place after the purchase, but no longer opens the offer.
    customsPanel->find("topBorder/oneYuanGiftBag")->setTouchEnabled(false);
    giftAnimation->play("oneRmbGiftBought");
}

void SelectCustom::touchButton(Widget& sender) {
    const std::string& button = sender.getName();
    if (button == "return") {
        goBack();
    } else if (button == "trial") {
        openTrialList();
    } else if (button == "shop") {
        playSound(Sfx::ButtonOpen);
        leaveFor(ShopScene::createScene(Enum_Jump_Scene::ShopFromLevelMap));
    } else if (button == "moneyTree") {
        playSound(Sfx::ButtonOpen);
        leaveFor(MoneyTreeScene::createScene(Enum_Jump_Scene::MoneyTreeFromLevelMap));
    } else {
        // Takes any name not listed above, which among the buttons of setUpButtons is
        // "oneYuanGiftBag". A new top button needs its own branch before this one, or it opens the
        // gift offer.
        openOffer<OneRMBLayer>(*this, userInfo, kPopupZ, [this] { initInfo(); });
    }
}

void SelectCustom::goBack() {
    playSound(Sfx::ButtonBack);
    // The button's tag says what a tap means at the moment. Unless it is LeaveMap, the tap only
    // closes the panels and the player stays on the map.
    if (returnButton->getTag() != toInt(ReturnAction::LeaveMap)) {
        closePanels();
        return;
    }
    // A second tap during the change of scene would otherwise start leaving again.
    returnButton->setEnabled(false);
    leaveFor(routes().mainMenu());
}

void SelectCustom::openTrialList() {
    playSound(Sfx::ButtonOpen);
    // The layer joins the map first and is filled afterwards. createScene takes this same path, so
    // a map opened for the trial list also plays the opening sound.
    addChild(make<TrialLayer>(this), kPopupZ)->createTrial(userInfo);
}

void SelectCustom::offerGuide(Enum_GuideState chapter) {
    if (routes().haveGuide(chapter)) routes().openGuide(*this);
}

void SelectCustom::leaveFor(Scene* next) {
    // The next scene is already built when this runs, as it arrives as an argument. The observers
    // are removed before the change, so no notice reaches a map that is being left.
    freeMemory();
    changeScene(next);
}

}  // namespace peach
