/*
 * Lets the player choose the fruits to carry, open more slots and start a battle. Taps work in
 * pairs: pickedFruit remembers the icon tapped last and pickedSlotFruit the fruit tapped last in a
 * slot, and a second tap on the same one adds or drops it. shownFruit is separate and only says
 * what the card displays. Changes go into userInfo, and setSelectFruitInfo redraws the screen from
 * it. A start passes the fruit task and the price in power, then plays a flight whose end opens
 * the battle loader.
 */
#include "meta/fruitselect/SelectFruitScene.h"

#include <algorithm>
#include <array>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/common/AnimatedButton.h"
#include "meta/fruitselect/PowerFlight.h"
#include "meta/fruitselect/SelectionRules.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/shop/ShopScene.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr Vec2 kParked{-100, -100};
/// The pineapple's icon stands by a point above its middle, and this brings the marker down onto it.
constexpr Vec2 kPineappleMarkerOffset{-2, -7};
constexpr Vec2 kBadgePlace{50, 50};
constexpr int kBadgeTag = 1;
constexpr Vec2 kHintPlace = screen::kCentre + Vec2{0, 100};
constexpr PressScale kOfferPress{.pressed = 1.2f};
constexpr int kPowerFlightZ = 10;

constexpr std::array kAnimationFiles{"animation/buttonAnimation/buttonAnimation",
                                     "selectFruitAnimation/selectFruitAnimation",
                                     "animation/mainButtonAnimation/mainButtonAnimation"};
constexpr std::array kGuidedChapters{Enum_GuideState::PvpGuide, Enum_GuideState::NormalCustom, Enum_GuideState::Pear,
                                     Enum_GuideState::Pineapple};

}  // namespace

Scene* SelectFruitScene::createScene(bool /*ignored*/) {
    return make<Scene>(make<SelectFruitScene>());
}

void SelectFruitScene::init() {
    BaseScene::init();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Menu);
    // The animations are loaded before the setup below, which creates armatures from them by name.
    for (const char* file : kAnimationFiles) Animations::getInstance().load(file);
    for (const Enum_FruitName fruit : kFruits) {
        Animations::getInstance().load("fruitAnimation/" + GameDateManager::getFruitNameStr(fruit));
    }

    panel = addChild(loadLayout("FruitUI/selectFruit.json"))->find("Panel_10");
    setUpIcons();
    setUpSlots();
    setUpCard();
    setUpButtons();
    // The first redraw has to follow all four setups, since it touches the icons, slots, card and
    // offers that they collect.
    setSelectFruitInfo(pickedFruit);
    createTopUI();
}

void SelectFruitScene::onEnter() {
    // The search stops at the first chapter that has a guide, so the tutorial is opened at most
    // once per entry, even when several chapters qualify.
    if (std::ranges::any_of(kGuidedChapters, routes().haveGuide)) routes().openGuide(*this);
}

void SelectFruitScene::setUpIcons() {
    Widget* row = panel->find("fruitIconBorder");
    // The order of kFruits matters: touchFruit finds an icon at the fruit's number less one, and
    // the last icon is taken below for the pineapple's.
    for (const Enum_FruitName fruit : kFruits) {
        auto* icon = fruitIcons.emplace_back(row->find<ImageView>(Tool::formatString("fruitIcon_%d", toInt(fruit))));
        // refreshIcons reads the fruit back from this tag.
        icon->setTag(toInt(fruit));
        icon->onClick([this, fruit] { touchFruit(fruit); });
    }
    iconMarker = addArmatureAt(kParked, make<Armature>("selectFruitAnimation", "icon"), row);
    parkMarker();

    pineappleButton = fruitIcons.back()->find("open");
    pineappleAnimation = coverButton(*this, *pineappleButton, "selectFruitAnimation", "fruitSummon_1");
    onAnimatedClick(
        *pineappleButton, *pineappleAnimation, [this] { touchPineapple(); }, kOfferPress);
}

void SelectFruitScene::setUpSlots() {
    for (int slot = 0; slot < kMostFruitSlots; ++slot) {
        Widget* button =
            slotButtons.emplace_back(panel->find(Tool::formatString("fruitHeadBorder/headBorder_%d", slot + 1)));
        button->onClick([this, slot] { touchCancelFruit(slot); });
        slotHeads.push_back(button->find<ImageView>("head"));

        Widget* opener = button->find("open");
        slotAnimations.push_back(coverButton(*this, *opener, "selectFruitAnimation", "fruitopen_1"));
        onAnimatedClick(
            *opener, *slotAnimations.back(), [this] { touchOpen(); }, kOfferPress);
    }
}

void SelectFruitScene::setUpButtons() {
    panel->find("back")->onClick(this, &SelectFruitScene::touchBack);

    startButton = panel->find("startGame");
    startAnimation = coverButton(*this, *startButton, "buttonAnimation", "startGame");
    onAnimatedClick(*startButton, *startAnimation, [this] { touchStartGame(); });

    Widget* shop = panel->find("shop");
    coverButton(*this, *shop, "mainButtonAnimation", "shop");
    shop->onClick(this, &SelectFruitScene::touchShop);
}

// Showing the selection.

void SelectFruitScene::setSelectFruitInfo(Enum_FruitName fruit) {
    // This comes first because the card, the ammunition and the offers read shownFruit rather than
    // take a parameter.
    shownFruit = fruit;
    refreshIcons();
    refreshSlots();
    refreshCard();
    refreshAmmo();
    refreshOffers();
}

void SelectFruitScene::refreshIcons() {
    for (ImageView* icon : fruitIcons) {
        const auto fruit = icon->getTagAs<Enum_FruitName>();
        // A carried fruit's icon takes no touches, which keeps the same fruit from being added
        // twice. It is dropped through its slot instead.
        const bool isCarried = std::ranges::count(userInfo.selectedFruits, fruit) > 0;
        icon->setPicture(pictureOf("fruitIcon", fruit, isAvailable(fruit) ? "a" : "b"));
        icon->setBright(!isCarried);
        icon->setTouchEnabled(!isCarried);
        // The old badge is removed on each pass, or repeated redraws would stack badges on a
        // carried fruit.
        icon->removeChildByTag(kBadgeTag);
        if (isCarried) icon->addChildAt(kBadgePlace, make<Sprite>("FruitUI/selectFriut/fruitSelect.png"), 0, kBadgeTag);
    }
}

void SelectFruitScene::refreshSlots() {
    for (int slot = 0; slot < kMostFruitSlots; ++slot) {
        // With three slots open and two fruits carried, slots 0 and 1 show heads, slot 2 is open
        // with its head hidden, and any slot after it shows the lock.
        const bool isOpen = slot < userInfo.fruitSlots;
        const bool isFilled = slot < std::ssize(userInfo.selectedFruits);
        slotButtons[slot]->setBright(isOpen);
        slotButtons[slot]->setTouchEnabled(isOpen);
        // Only one of the two widgets takes touches at a time: the head button of an open slot, or
        // the opener of a closed one.
        slotButtons[slot]->find("open")->setTouchEnabled(!isOpen);
        slotAnimations[slot]->play(isOpen ? "fruitopen_2" : "fruitopen_1");
        slotHeads[slot]->setVisible(isFilled || !isOpen);
        slotHeads[slot]->setPicture(isFilled ? pictureOf("fruitHead", userInfo.selectedFruits[slot])
                                             : "FruitUI/selectFriut/lock.png");
    }
}

void SelectFruitScene::parkMarker() {
    iconMarker->setVisible(false);
}

bool SelectFruitScene::isPineappleOnLoan() {
    return GameDateManager::getInstance().getGuideInfo().flag713;
}

bool SelectFruitScene::isAvailable(Enum_FruitName fruit) const {
    // A pineapple on loan can be picked and carried like an owned one, though owns() is still
    // false for it.
    return owns(fruit) || (fruit == Enum_FruitName::Pineapple && isPineappleOnLoan());
}

std::string SelectFruitScene::pictureOf(const char* stem, Enum_FruitName fruit, const char* suffix) {
    // The stem "fruitIcon" with fruit 2 and suffix "b" gives fruitIcon_2b.png, the picture of a
    // fruit that is not available.
    return Tool::formatString("FruitUI/selectFriut/%s_%d%s.png", stem, toInt(fruit), suffix);
}

std::string SelectFruitScene::infoText(std::string_view key) {
    return Tool::readXmlString("fonts/info.xml", key);
}

// Changing it.

void SelectFruitScene::touchFruit(Enum_FruitName fruit) {
    playSound(Sfx::FruitPick);
    // The second tap on an icon carries the fruit; the first one only marks and shows it. An
    // unavailable fruit gets a hint on how things stand, except the pineapple, whose own button
    // makes the offer.
    if (fruit == pickedFruit) {
        carry(fruit);
    } else if (isAvailable(fruit)) {
        const Vec2 offset = fruit == Enum_FruitName::Pineapple ? kPineappleMarkerOffset : Vec2{};
        iconMarker->setPosition(fruitIcons[toInt(fruit) - 1]->getPosition() + offset);
        iconMarker->setVisible(true);
        pickedFruit = fruit;
        // Forgets the slot tapped before, so that the next tap there counts as a first one and
        // drops nothing.
        pickedSlotFruit = Enum_FruitName::Peach;
        setSelectFruitInfo(fruit);
    } else if (fruit != Enum_FruitName::Pineapple) {
        // The hints are numbered one below the fruits: fruit 3 reads unlockFruit_2.
        showToast(infoText(Tool::formatString("unlockFruit_%d", toInt(fruit) - 1)), kHintPlace);
    }
}

void SelectFruitScene::carry(Enum_FruitName fruit) {
    parkMarker();
    // With no free slot the tap only hides the marker; the selection stays as it was and nothing
    // is saved.
    if (std::ssize(userInfo.selectedFruits) >= userInfo.fruitSlots) return;
    userInfo.selectedFruits.push_back(fruit);
    saveUserInfo();
    setSelectFruitInfo(fruit);
}

void SelectFruitScene::touchCancelFruit(int slot) {
    playSound(Sfx::FruitUnpick);
    if (slot >= std::ssize(userInfo.selectedFruits)) return;

    // A copy, not a reference, because the erase below would leave a reference into the list
    // dangling.
    const Enum_FruitName fruit = userInfo.selectedFruits[slot];
    // Slot 0 is never emptied, however often it is tapped. In the others the first tap shows the
    // fruit and the second drops it.
    if (slot > 0 && fruit == pickedSlotFruit) {
        std::erase(userInfo.selectedFruits, fruit);
        saveUserInfo();
    }
    pickedSlotFruit = fruit;
    // Clears the pick in the row of icons, so a fruit that was just dropped needs two taps again
    // before it is carried.
    pickedFruit = Enum_FruitName::Peach;
    parkMarker();
    setSelectFruitInfo(fruit);
}

void SelectFruitScene::touchOpen() {
    // Two open slots read openFruitGrid_1, three or more read openFruitGrid_2.
    const std::string key = Tool::formatString("openFruitGrid_%d", userInfo.fruitSlots < 3 ? 1 : 2);
    createInfoBox(
        infoText(key), [this] { openSlot(); }, true);
}

void SelectFruitScene::openSlot() {
    // The price depends on the number of slots already open, so it is read before that number
    // grows.
    const int price = slotPrice(userInfo.fruitSlots);
    if (userInfo.gold < price) return openOffer<LuxuryLayer>(*this, userInfo);

    userInfo.gold -= price;
    changeEffect(Enum_PropsName::Gold, -price);
    playSound(Sfx::ButtonClick);
    ++userInfo.fruitSlots;
    setSelectFruitInfo(pickedFruit);
    saveUserInfo();
}

// Starting and leaving.

void SelectFruitScene::touchStartGame() {
    if (userInfo.gameMode == GameMode::Special) {
        // A lost trial leads here to upgrade fruits. It is no battle, and is entered from the map.
        freeMemory();
        return changeScene(GameEndLoadingScene::createScene(Enum_Jump_Scene::TrialList));
    }

    // The task only warns: the dialog names the lacking fruit, and confirming it starts the battle
    // all the same.
    const Enum_FruitName lacking = judgeFruitTask(userInfo);
    if (lacking == Enum_FruitName::None) return startGame();
    const std::string fruit =
        Tool::readXmlString("fonts/customTask.xml", Tool::formatString("demandFruit_2%d", toInt(lacking)));
    createInfoBox(
        fruit + infoText("selectFruit"), [this] { startGame(); }, true);
}

void SelectFruitScene::startGame() {
    // This call is both the check and the payment, so it stands after the task dialog: a player
    // who cancels there has spent nothing.
    if (!changePower(-kPowerPerBattle)) return offerPower();

    // The power is spent: from here on no tap may start a second battle, or lead away from this one.
    startButton->setEnabled(false);
    addChild(make<ShieldLayer>(ShieldLayer::kClear), kPowerFlightZ);

    if (userInfo.gameMode == GameMode::Timed) {
        analyticsEvent(Enum_AnalyticsId::LevelStart);
    } else {
        analyticsStartLevel(userInfo.currentCustom);
    }
    playSound(Sfx::BattleStart);
    // Runs when the flight reports its end, about 2.1 seconds later: 1.5 of flight, 0.1 of pause
    // and 0.5 of burst.
    const auto enterBattle = [this] {
        freeMemory();
        changeScene(routes().battleLoader());
    };
    addChild(make<PowerFlight>(enterBattle), kPowerFlightZ);
}

void SelectFruitScene::offerPower() {
    // Confirming buys power, while cancelling leads on to the luxury offer instead of just closing
    // the dialog.
    createInfoBox(
        infoText("addPower"), [this] { buyPower(); }, true, [this] { openOffer<LuxuryLayer>(*this, userInfo); });
}

void SelectFruitScene::touchBack(Widget& button) {
    playSound(Sfx::ButtonBack);
    // Disabled at once, so that a second tap cannot ask for another change of scene.
    button.setEnabled(false);
    freeMemory();
    changeScene(userInfo.gameMode == GameMode::Timed ? routes().mainMenu()
                                                     : routes().levelMap(Enum_Jump_Scene::LevelMap));
}

void SelectFruitScene::touchShop(Widget& button) {
    playSound(Sfx::ButtonClick);
    button.setEnabled(false);
    freeMemory();
    changeScene(ShopScene::createScene(Enum_Jump_Scene::ShopFromSelectFruit));
}

}  // namespace peach
