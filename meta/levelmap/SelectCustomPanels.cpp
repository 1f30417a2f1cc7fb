/*
 * Opens the panel of the level the player picks, takes the choice of fruit for a special level,
 * and then starts the level or shows its ranking. The handlers pass their state through the
 * profile: `touchSelectCustom` stores the level in `currentCustom`, and the fruit check, the
 * payment and the start read it or its neighbours from there. While a panel is open the map's
 * touch listener is off, and the tag of the return button says which panel it closes.
 * `setUpPanels` needs the layout, the return button and the listener to exist already.
 */
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/RequestSpinner.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/leaderboards/RankListLayer.h"
#include "meta/leaderboards/Rankings.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/levelmap/SpecialEntry.h"
#include "meta/offers/LuxuryLayer.h"
#include "platform/io/Json.h"
#include "platform/widgets/Widget.h"

namespace peach {
namespace {

constexpr int kOfferZ = 50;

// The number is the fruit's next level, so a fruit at level 2 gives 3 between the two texts. A
// locked fruit has its own text without a number.
std::string whyUnfit(const S_FruitInfo& fruit) {
    const auto text = [](std::string_view key) { return Tool::readXmlString("fonts/info.xml", key); };
    if (!fruit.unlocked) return text("updateFruit_3");
    return text("updateFruit_1") + std::to_string(fruit.level + 1) + text("updateFruit_2");
}

}  // namespace

void SelectCustom::setUpPanels() {
    normalPanel.emplace(*rootPanel->find("normalCustom"), *this);
    specialPanel.emplace(*rootPanel->find("specialCustom"), *this,
                         [this](Enum_FruitName fruit) { touchSelectFruit(fruit); });
    // The three buttons share one handler, which tells campaign from special entry by the button's
    // tag.
    for (const auto* button : {"normalCustom/enter", "specialCustom/enter_1", "specialCustom/enter_2"}) {
        rootPanel->find(button)->onClick(this, &SelectCustom::touchStartGame);
    }
    rootPanel->find("normalCustom/rank")->onClick(this, &SelectCustom::touchRank);
    // Puts the map into its resting state: listener on, both panels hidden, return button leaving
    // the map. Both panels must have been emplaced by now.
    closePanels();
}

void SelectCustom::touchSelectCustom(int level) {
    playSound(Sfx::ButtonOpen);
    // This switches the map listener on, so it has to come before the next line switches it off.
    closePanels();
    mapListener->enabled = false;
    // Must be set before a panel opens, because `touchSelectFruit` checks the fruit against this
    // level.
    userInfo.currentCustom = level;
    if (isSpecialLevel(level)) {
        openSpecialPanel(level);
    } else {
        openCampaignPanel(level);
    }
}

void SelectCustom::openCampaignPanel(int level) {
    userInfo.gameMode = GameMode::Campaign;
    returnButton->setTag(toInt(ReturnAction::CloseCampaignPanel));
    normalPanel->open(userInfo.custom(level));
}

void SelectCustom::openSpecialPanel(int level) {
    if (level <= special_level::kWhackAMole) offerGuide(Enum_GuideState::SpecialCustom);
    userInfo.gameMode = GameMode::Special;
    returnButton->setTag(toInt(ReturnAction::CloseSpecialPanel));
    specialPanel->open(userInfo, level);

    // The suggestion holds even if it does not qualify, so that the level can always be entered; the panel shows it
    // as the fruit that goes in, and tells why the player could not have chosen it.
    userInfo.trialFruit = special_entry::suggestedFruit(userInfo, level);
    // `touchSelectFruit` returns before drawing anything if the fruit does not qualify, so a lent
    // fruit has to be drawn here first.
    specialPanel->showChosen(userInfo.fruits[userInfo.trialFruit]);
    touchSelectFruit(userInfo.trialFruit);
}

void SelectCustom::closePanels() {
    mapListener->enabled = true;
    normalPanel->close();
    specialPanel->close();
    returnButton->setTag(toInt(ReturnAction::LeaveMap));
}

void SelectCustom::touchSelectFruit(Enum_FruitName fruit) {
    playSound(Sfx::ButtonClick);
    // The check comes before any change, so a refused fruit leaves the earlier choice standing in
    // both the profile and the panel.
    if (!special_entry::qualifies(userInfo, fruit, userInfo.currentCustom)) {
        showToast(whyUnfit(userInfo.fruits[fruit]));
        return;
    }
    specialPanel->showChosen(userInfo.fruits[fruit]);
    userInfo.trialFruit = fruit;
}

void SelectCustom::touchStartGame(const Widget& sender) {
    playSound(Sfx::ButtonClick);
    if (sender.getTag() == toInt(GameMode::Special)) {
        startSpecialLevel();
        return;
    }
    saveUserInfo();
    leaveFor(SelectFruitScene::createScene());
}

void SelectCustom::startSpecialLevel() {
    using special_entry::Payment;
    // `pay` changes the profile only in memory. The save further down keeps the spent entry or
    // gold and the new price; an unaffordable entry has changed nothing and returns without
    // saving.
    const Payment payment = special_entry::pay(userInfo);
    if (payment == Payment::Unaffordable) {
        openOffer<LuxuryLayer>(*this, userInfo, kOfferZ);
        return;
    }
    if (payment == Payment::Gold) analyticsEvent(Enum_AnalyticsId::SpecialLevelEntry);
    saveUserInfo();
    analyticsStartLevel(userInfo.currentCustom);
    leaveFor(routes().specialLevelLoader(userInfo.currentCustom));
}

void SelectCustom::touchRank() {
    playSound(Sfx::ButtonClick);
    addChild(make<RequestSpinner>([this] { sendBegin(SocketComm::LevelScore, userInfo); }), {}, RequestSpinner::kTag);
}

void SelectCustom::connectOver(SocketResultList result, const Json& reply) {
    // The spinner goes whatever the result, or a failed request would leave it over the map. A
    // successful reply to some other request is then ignored.
    removeChildByTag(RequestSpinner::kTag);
    if (result != SocketResultList::Success) {
        addChild(make<ShowTipsLayer>())->showNetErr(NET_STATE::NetError);
    } else if (reply["comm"].asInt() == toInt(SocketComm::LevelScore)) {
        showRanking(reply["data"]);
    }
}

void SelectCustom::showRanking(const Json& ranking) {
    // Recorded first, so that both the save and the board work with the profile as it stands
    // afterwards.
    recordLevelRanking(userInfo, ranking);
    saveUserInfo();
    auto* board = addChild(make<RankListLayer>());
    board->initRankList(ranking, 0, userInfo);
    board->setRefreshUI(true);
}

}  // namespace peach
