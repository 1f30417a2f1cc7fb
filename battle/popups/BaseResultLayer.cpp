/*
 * Shows how a level ended and sends the score to the server. init loads the layout with its panels
 * hidden, and initWinLayer or initLostLayer then brings one in. The show is a chain of callbacks:
 * a win counts the score first, and addCopper leads on to addGold and onGoldCounted. The buttons
 * stay out of use until actionEnd. Separately, commitScore sends the request behind a spinner, and
 * connectOver passes the reply to onAccepted or onFailed.
 */
#include "battle/popups/BaseResultLayer.h"

#include "battle/popups/Celebration.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "foundation/ui/RequestSpinner.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/leaderboards/RankListLayer.h"
#include "meta/leaderboards/Rankings.h"
#include "meta/offers/VipInfoLayer.h"
#include "platform/animation/Animations.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

namespace z {
constexpr int kBehindBoard = -1;
constexpr int kShade = 1;
constexpr int kVipBadge = 3;
constexpr int kVipOffer = 10;
constexpr int kSpinner = 30;
}  // namespace z

constexpr std::uint8_t kShadeOpacity = 200;
constexpr float kPopSeconds = 0.3f;
constexpr int kCountFrames = 100;
constexpr Vec2 kVipBadgePlace{130, 361};

}  // namespace

void BaseResultLayer::init() {
    BaseLayer::init();
    for (const auto file : {"mammon/mammon", "clickAnimation/clickAnimation"}) Animations::getInstance().load(file);
    panelRoot = addChild(loadLayout("FruitUI/end.json"))->find("Panel_2");
    for (const auto panel : {"winLayer", "lostLayer", "rankLostLayer"}) panelRoot->find(panel)->setVisible(false);
}

void BaseResultLayer::playEndMusic(bool isTriumph) {
    SoundManager& sound = SoundManager::getInstance();
    sound.stopBackgroudMusic();
    sound.playBackgroundMusic(isTriumph ? MUSIC_NAME::Win : MUSIC_NAME::Lose, false);
}

// The panels.

void BaseResultLayer::initResultLayer(std::string_view panelName, std::string_view movement, Vec2 movementPlace,
                                      Entrance entrance, Callback show) {
    panelRoot->addChild(make<ShieldLayer>(kShadeOpacity), z::kShade);
    resultPanel = panelRoot->find(panelName);
    resultPanel->setVisible(true);
    if (entrance == Entrance::GrowIn) {
        resultPanel->setScale(0);
        // Both entrances start the show after the same 0.3 seconds; only the growing differs.
        resultPanel->run(sequence(scaleTo(1, kPopSeconds), call(std::move(show))));
    } else {
        resultPanel->run(after(kPopSeconds, std::move(show)));
    }
    mammon = addArmatureAt(movementPlace, make<Armature>("mammon", movement), resultPanel, z::kBehindBoard);

    const auto addButton = [this](std::string_view buttonName, auto handler) {
        // The buttons are collected here so that actionEnd can bring them all out at once.
        Widget* button = buttons.emplace_back(resultPanel->find(buttonName));
        button->setVisible(false);
        button->onClick(this, handler);
    };
    addButton("rankListBtn", &BaseResultLayer::gotoRankEvent);
    addButton("restartBtn", &BaseResultLayer::restartEvent);
    addButton("returnBtn", &BaseResultLayer::returnEvent);
}

void BaseResultLayer::initWinLayer() {
    initResultLayer("winLayer", "light_1", {240, 600}, Entrance::GrowIn, [this] { addScore(); });
    // Only the stars that were earned are collected, up to kMaxStars. Two stars give
    // "starBG0/star" and "starBG1/star".
    for (int star = 0; star < std::min(stars, kMaxStars); ++star) {
        starImages.push_back(resultPanel->find(Tool::formatString("starBG%d/star", star)));
    }
    initVipCorner();
}

void BaseResultLayer::initLostLayer(Entrance entrance) {
    initResultLayer("lostLayer", "lost", {240, 550}, entrance, [this] { addCopper(); });
    // The picture bobs by 8 units, one second each way, for as long as the panel stands.
    resultPanel->find("lostImage")->run(repeatForever(sequence(moveTo({232, 487}, 1), moveTo({232, 479}, 1))));

    const auto addAdvice = [this](std::string_view buttonName, auto handler) {
        Widget* button = buttons.emplace_back(resultPanel->find("lostItemBG")->find(buttonName));
        // Unlike the other buttons, the advice is visible from the start and merely cannot be
        // pressed yet.
        button->setEnabled(false);
        button->onClick(this, handler);
    };
    addAdvice("upFruitBtn", &BaseResultLayer::touchFruitUpdate);
    addAdvice("buyGoodsBtn", &BaseResultLayer::touchBuyProps);
}

// The show.

void BaseResultLayer::countUp(std::string_view label, int& shown, int target, Callback then) {
    shown = 0;
    // There is one record for the running count, so counts must follow one another. It points at
    // the caller's number, which has to outlive the count.
    counting = {resultPanel->find<TextAtlas>(label), &shown, target, std::move(then)};
    schedule(&BaseResultLayer::countStep);
}

void BaseResultLayer::countStep() {
    int& shown = *counting.shown;
    // Each step adds a hundredth of the target, rounded down, but at least 1. A target of 1234
    // grows by 12 and is cut to 1234 at step 103, while 50 grows by 1 and takes 50 steps. A target
    // of 0 is done at the first step.
    shown = std::min(shown + std::max(counting.target / kCountFrames, 1), counting.target);
    counting.label->setNumber(shown);
    if (shown < counting.target) return;

    unschedule(&BaseResultLayer::countStep);
    // The record is emptied before its callback runs, because the callback may start the next
    // count, which fills the record again. For the same reason the old schedule is removed first.
    std::exchange(counting, {}).then();
}

void BaseResultLayer::addScore() {
    countUp("scoreBorder/score", scoreShown, score, [this] { onScoreCounted(); });
}

void BaseResultLayer::starAction() {
    const auto stampStars = [this] {
        for (std::size_t turn = 0; turn < starImages.size(); ++turn) stampStar(*starImages[turn], turn);
    };
    // The second wait is measured for kMaxStars, so the fireworks come at the same moment however
    // many stars were earned.
    run(sequence(after(kStarInterval, stampStars), after(kMaxStars * kStarInterval, [this] { starExplosion(); })));
}

void BaseResultLayer::starExplosion() {
    launchFireworks(*resultPanel);
    addCopper();
}

void BaseResultLayer::addCopper() {
    countUp("copperBorder/addCopperLabel", copperShown, copper, [this] { addGold(); });
}

void BaseResultLayer::addGold() {
    countUp("goldBorder/addGoldLabel", goldShown, gold, [this] { onGoldCounted(); });
}

void BaseResultLayer::actionEnd() {
    for (Widget* button : buttons) {
        // Both calls are needed, as some buttons were hidden and the advice was disabled.
        button->setVisible(true);
        button->setEnabled(true);
    }
    // The lost panel sets up no VIP corner, so there may be no button to refresh.
    if (vipButton) refreshVipBtn();
}

// The VIP corner.

void BaseResultLayer::initVipCorner() {
    vipButton = resultPanel->find("scoreBonusesBorder/buyVip");
    vipButton->onTouch(this, &BaseResultLayer::buyVipEvent);
    vipIcon = resultPanel->addChildAt(kVipBadgePlace, make<ImageView>("FruitUI/playerInfo/VIPIcon.png"), z::kVipBadge);

    Animations::getInstance().load("animation/mainButtonAnimation/mainButtonAnimation");
    const VipCorner corner = vipCorner();
    vipAnimation = addArmatureAt(corner.place, make<Armature>("mainButtonAnimation", "vip"), resultPanel, z::kVipBadge);
    vipAnimation->setScale(corner.restScale);

    refreshVipBtn();
    // This must follow refreshVipBtn, which enables the button for a player who is not a VIP. It
    // stays off until actionEnd refreshes the corner again.
    vipButton->setEnabled(false);
}

void BaseResultLayer::buyVipEvent(Widget& /*button*/, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    const VipCorner corner = vipCorner();
    // Began shows the pressed size and the remaining phases the released one, but only Ended goes
    // on to open the offer.
    vipAnimation->setScale(phase == TouchPhase::Began ? corner.pressedScale : corner.releasedScale);
    if (phase != TouchPhase::Ended) return;

    playSound(Sfx::ButtonClick);
    // The offer is given the refresh as a callback, so that the corner can follow a change of the
    // VIP state.
    addChild(make<VipInfoLayer>(), z::kVipOffer)->initInfo(*userInfo, [this] { refreshVipBtn(); });
}

void BaseResultLayer::refreshVipBtn() {
    const bool isVip = userInfo->vip;
    vipButton->setEnabled(!isVip);
    vipIcon->setVisible(isVip);
    vipAnimation->setVisible(!isVip);
    auto* caption = resultPanel->find<ImageView>("scoreBonusesBorder/vipInfo");
    caption->setPicture(isVip ? "FruitUI/end/vipInfo2.png" : "FruitUI/end/vipInfo.png");
}

// The server.

void BaseResultLayer::commitScore(bool thenShowPanel) {
    // The reply does not tell why the score was sent, so the purpose is kept here until onAccepted
    // or onFailed reads it.
    showPanelOnReply = thenShowPanel;
    addChild(make<RequestSpinner>([this] { sendBegin(getRequest(), *userInfo); }), z::kSpinner);
}

void BaseResultLayer::connectOver(SocketResultList result, const Json& reply) {
    // The spinner goes first, whatever the result, so that it does not cover the leaderboard or
    // the dialog.
    removeChildByTag(RequestSpinner::kTag);
    if (result == SocketResultList::Success) {
        onAccepted(reply["data"]);
    } else {
        onFailed(result);
    }
    // The profile is stored after a failure too.
    GameDateManager::getInstance().setUserInfo(*userInfo);
}

void BaseResultLayer::onAccepted(const Json& data) {
    recordLevelRanking(*userInfo, data);
    if (showPanelOnReply) return showSubmittedPanel();

    auto* leaderboard = addChild(make<RankListLayer>(), kLeaderboardZ);
    leaderboard->initRankList(data, score, *userInfo);
    leaderboard->setRefreshUI(false);
}

void BaseResultLayer::onFailed(SocketResultList /*result*/) {
    auto* dialog = addChild(make<ShowTipsLayer>(), kDialogZ);
    // A failed look at the leaderboard only needs a message. A failed submission offers another
    // try, which comes back here if it fails again, or giving up through onSubmissionDropped.
    if (!showPanelOnReply) return dialog->showNetErr(NET_STATE::NetError);

    const auto retry = [this] { commitScore(true); };
    dialog->showNetErr(NET_STATE::SubmitFailed, retry, true, [this] { onSubmissionDropped(); });
}

// Buttons.

void BaseResultLayer::gotoRankEvent() {
    playSound(Sfx::ButtonClick);
    commitScore(false);
}

void BaseResultLayer::leaveFor(Enum_Jump_Scene target, Widget& button) {
    playSound(Sfx::ButtonClick);
    // The button is switched off before anything is released, so that a second tap cannot start
    // another departure.
    button.setTouchEnabled(false);
    freeMemory();
    freeLevel();
    changeScene(GameEndLoadingScene::createScene(target));
}

}  // namespace peach
