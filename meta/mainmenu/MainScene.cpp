/*
 * Builds the main menu and leads from its buttons to other screens, popups and offers. init loads
 * the layout and keeps pointers into it that the later steps use, so the panel lookups come before
 * the button and settings setup. Clicks on the main buttons go through touchButton, which picks
 * the action by the widget's name, while the settings panel has its own handler. The timed mode
 * needs a round trip: startTimedMode sends a request under a spinner, and connectOver goes on from
 * the result. The offers, the VIP popup and the profile popup work directly on the scene's
 * userInfo.
 */
#include "meta/mainmenu/MainScene.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/host/PayUtil.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "foundation/ui/RequestSpinner.h"
#include "foundation/ui/Routes.h"
#include "meta/common/AnimatedButton.h"
#include "meta/leaderboards/PvpListLayer.h"
#include "meta/mainmenu/AboutLayer.h"
#include "meta/moneytree/MoneyTreeScene.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/offers/OneRMBLayer.h"
#include "meta/offers/VipInfoLayer.h"
#include "meta/profile/PlayerInfoLayer.h"
#include "platform/animation/Animations.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

namespace z {
constexpr int kPopup = 2;
constexpr int kButtonFace = 11;
constexpr int kServerGift = 50;
}  // namespace z

constexpr std::string_view kButtonFaces = "mainButtonAnimation";
constexpr Vec2 kBottomFaceOffset{5, -5};
// Marks the gift's animation among the button's children, so that initInfo can find it again and
// remove it.
constexpr int kGiftFaceTag = 1;

// The settings panel's tag is its state.
constexpr int kFolded = 1;
constexpr int kOpen = 2;
constexpr float kOvershoot = 1.1f;

/// The tutorial leads into a battle, which has to be paid for.
constexpr int kTutorialPower = 5;

}  // namespace

Scene* MainScene::createScene() {
    return make<Scene>(make<MainScene>());
}

void MainScene::init() {
    BaseScene::init();
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Menu);
    // Loaded first, since the armatures made further down are built from these animations.
    Animations::getInstance().load("animation/mainButtonAnimation/mainButtonAnimation");
    Animations::getInstance().load("animation/courtyard/courtyard");

    panel = addChild(loadLayout("FruitUI/main.json"))->find("Panel_7");
    head = panel->find<ImageView>("personalInfo/head");
    giftButton = panel->find("OneYuanGiftBag");
    addArmatureToParent(make<Armature>("courtyard", "idle"), panel->find("scenery"));
    setUpButtons();
    animateButtons();
    setUpSettings();

    // Has to follow animateButtons, because it may remove the gift animation that is added there.
    initInfo();
    createTopUI();
}

void MainScene::setUpButtons() {
    for (const char* button : {"personalInfo", "vip", "OneYuanGiftBag", "customButton", "timeLimitButton", "pvpButton",
                               "moneyTree", "shop", "activity", "meritsBook", "handbook", "set"}) {
        panel->find(button)->onClick(this, &MainScene::touchButton);
    }
}

void MainScene::animateButtons() {
    coverButton(*this, *panel->find("vip"), kButtonFaces, "vip", {}, z::kButtonFace);
    for (const char* button : {"moneyTree", "shop"}) {
        coverButton(*this, *panel->find(button), kButtonFaces, button, kBottomFaceOffset, z::kButtonFace);
    }

    // The button's own picture is made invisible, but the button stays in place to take touches.
    // Without cascading, the animation added as its child keeps its own opacity instead of
    // vanishing too.
    giftButton->setOpacity(0);
    giftButton->setCascadeOpacity(false);
    addArmatureAt(giftButton->getSize().centre(), make<Armature>(kButtonFaces, "oneRmbGift"), giftButton, 0,
                  kGiftFaceTag);
}

void MainScene::setUpSettings() {
    setBorder = panel->find("setBorder");
    // Scale and tag must agree from the start: toggleSettings never looks at the scale and reads
    // the state from the tag alone.
    setBorder->setScaleY(0);
    setBorder->setTag(kFolded);
    for (const char* button : {"help", "about", "sound", "inter"}) {
        setBorder->find(button)->onClick(this, &MainScene::touchSet);
    }
    setBorder->find("inter")->setVisible(false);
    refreshSoundButton();
}

// Runs from init, after the starter gift is bought and when the profile popup closes, so it has to
// bear being repeated.
void MainScene::initInfo() {
    head->setPicture(avatars::picture(userInfo.avatar));
    if (!userInfo.giftBagBought) return;

    giftButton->setVisible(false);
    removeArmatureFromParent(static_cast<Armature*>(giftButton->getChildByTag(kGiftFaceTag)));
}

// A waiting guide goes first, and the server gift is offered only when neither of the two guides
// is due.
void MainScene::onEnter() {
    BaseScene::onEnter();
    if (routes().haveGuide(Enum_GuideState::PvpGuide) || routes().haveGuide(Enum_GuideState::NormalCustom)) {
        routes().openGuide(*this);
    } else if (userInfo.serverGift) {
        GameDateManager::getInstance().setUserBaseInfo(userInfo);
        openOffer<LuxuryLayer>(*this, userInfo, z::kServerGift);
    }
}

void MainScene::touchButton(Widget& sender) {
    using enum Enum_Jump_Scene;
    const std::string& button = sender.getName();
    // Returns ahead of the click sound below. The success callback runs initInfo again, which
    // takes the button away once the gift is bought.
    if (button == "OneYuanGiftBag") return openOffer<OneRMBLayer>(*this, userInfo, z::kPopup, [this] { initInfo(); });

    playSound(Sfx::ButtonOpen);
    if (button == "customButton") return leaveFor(sender, [] { return GameEndLoadingScene::createScene(LevelMap); });
    if (button == "handbook") return leaveFor(sender, HandbookLoadingScene::createScene);
    if (button == "moneyTree") return leaveFor(sender, [] { return MoneyTreeScene::createScene(MoneyTreeFromMain); });
    if (button == "shop") return leaveFor(sender, [] { return routes().shop(ShopFromMain); });
    if (button == "timeLimitButton") return startTimedMode();
    if (button == "personalInfo") return addChild(make<PlayerInfoLayer>(), z::kPopup)->initInfo(userInfo);
    if (button == "vip") return openVipOffer();
    if (button == "set") return toggleSettings();
    // The buttons pvpButton, activity and meritsBook have no branch above, so they end here with
    // the same text.
    showToast(Tool::readXmlString("fonts/info.xml", "meritsBook"));
}

void MainScene::leaveFor(Widget& button, const std::function<Scene*()>& createNext) {
    // Touch goes off first, so that a second tap can't start another scene change. Taking a
    // function instead of a finished scene delays the making of the next one until freeMemory has
    // run.
    button.setTouchEnabled(false);
    freeMemory();
    changeScene(createNext());
}

void MainScene::openVipOffer() {
    addChild(make<VipInfoLayer>(), z::kPopup)->initInfo(userInfo, [this] {
        // The popup has already added the gold to the record by now, so only the display is left
        // to do.
        changeEffect(Enum_PropsName::Gold, VipInfoLayer::kGold);
    });
}

void MainScene::startTimedMode() {
    // The mode is set and saved before the request goes out, so it holds whether connectOver gets
    // a success or a failure.
    userInfo.gameMode = GameMode::Timed;
    userInfo.currentCustom = 0;
    saveUserInfo();
    // The spinner is handed the send as a callback, and carries the tag by which connectOver
    // removes it.
    addChild(make<RequestSpinner>([this] { sendBegin(SocketComm::PvpList, userInfo); }), z::kPopup,
             RequestSpinner::kTag);
}

void MainScene::connectOver(SocketResultList result, const Json& reply) {
    removeChildByTag(RequestSpinner::kTag);
    if (result != SocketResultList::Success) {
        // The timed mode is played without its leaderboard.
        freeMemory();
        changeScene(routes().fruitSelection());
        return;
    }
    userInfo.titleIndex = GetRandomGoods::getNameIndex(reply["data"]["lastrank"].asInt());
    saveUserInfo();
    addChild(make<PvpListLayer>())->initPvpList(reply["data"], userInfo);
}

void MainScene::toggleSettings() {
    // The tag flips at once and not when the animation ends, so a tap in mid-movement turns the
    // panel round. Stopping the running actions keeps the old and the new movement from pulling at
    // the same scale and opacity.
    const bool opens = setBorder->getTag() == kFolded;
    setBorder->setTag(opens ? kOpen : kFolded);
    setBorder->stopAllActions();
    setBorder->run(opens ? sequence(spawn(scaleTo(kOvershoot, 0.2f), fadeTo(kOpaque, 0.2f)), scaleTo(1, 0.1f))
                         : sequence(scaleTo(kOvershoot, 0.05f), spawn(scaleTo(0, 0.1f), fadeTo(0, 0.1f))));
}

void MainScene::touchSet(Widget& sender) {
    const std::string& button = sender.getName();
    if (button == "help") return startTutorial();
    if (button == "inter") return PayUtil::getInstance().moreGame();
    if (button == "about") {
        addChild(make<AboutLayer>(), z::kPopup);
        return;
    }
    // Of the four buttons bound to this handler only "sound" gets this far, as the other three
    // have returned.
    SoundManager::getInstance().setSonudOnOrOff();
    refreshSoundButton();
}

void MainScene::startTutorial() {
    // With 4 power the toast appears and the guide stays as it was; with 5 the tutorial starts.
    // Nothing is deducted here.
    if (userInfo.power < kTutorialPower) return showToast(Tool::readXmlString("fonts/info.xml", "lackOfPower"));

    auto& data = GameDateManager::getInstance();
    // This is a local copy, so the changes count only once setGuideInfo has stored them, which
    // must happen before openGuide.
    S_GuideInfo guide = data.getGuideInfo();
    guide.step = 1;
    guide.kind = Enum_GuideState::PvpGuide;
    guide.launchFlag = false;
    data.setGuideInfo(guide);
    routes().openGuide(*this);
}

void MainScene::refreshSoundButton() {
    const bool isOn = SoundManager::getInstance().getSoundOnOrOff();
    setBorder->find<ImageView>("sound")->setPicture(isOn ? "FruitUI/main/soundButton.png"
                                                         : "FruitUI/main/soundButton_1.png");
}

}  // namespace peach
