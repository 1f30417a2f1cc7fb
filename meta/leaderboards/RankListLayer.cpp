/*
 * Shows the ranking of a level, gives a one-time copper gift and lets the player open a reward
 * box. init loads the panel and must run before initRankList, which fills it and keeps a pointer
 * to the profile for the later callbacks. Tapping the box starts a request under a spinner; the
 * result comes back through connectOver, which opens the box or offers another try. The copper
 * gift needs no request and is saved before its tip is shown.
 */
#include "meta/leaderboards/RankListLayer.h"

#include <ranges>

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogBox.h"
#include "foundation/ui/RequestSpinner.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/leaderboards/RankRow.h"
#include "meta/leaderboards/TopBarGain.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/Label.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr Vec2 kBoxPlace{300, 105};
constexpr int kFirstViewCopper = 100;
constexpr int kTipZ = 1000;
constexpr float kTipButtonScale = 0.8f;
constexpr float kTipFontSize = 17;
constexpr float kGrowSeconds = 0.5f;

Sprite* makeCopperGift() {
    auto* coin = make<Sprite>(GetRandomGoods::getPropsFile(Enum_PropsName::Copper));
    coin->setScale(0.8f);
    auto* amount =
        make<DigitLabel>(Tool::formatString(":%d", kFirstViewCopper), "FruitUI/loginRaward/cardNum.png", Size{20, 24});
    amount->setAnchor(anchor::kLeft);
    amount->setScale(1.6f);
    // The amount is a child of the coin, placed just past its right edge at 1.1 of its width. It
    // also takes on the coin's scale, so its 1.6 comes to 1.6 * 0.8 = 1.28 in the tip.
    coin->addChildAt(coin->getSize().at({1.1f, 0.5f}), amount);
    return coin;
}

}  // namespace

void RankListLayer::init() {
    BaseLayer::init();
    Animations::getInstance().load("moneyTree/moneyTree");
    rankPanel = addChild(loadLayout("FruitUI/rankList.json"))->find("Panel_29");
    rankPanel->find("returnBtn")->onClick(this, &RankListLayer::returnEvent);
}

void RankListLayer::initRankList(const Json& data, int curScore, S_UserInfo& user) {
    // The box, the gift and the answer to the request all use this pointer later, so the profile
    // must stay alive as long as the layer.
    rankUser = &user;
    const int rank = data["rank"].asInt();
    rankPanel->find<Text>("myScoreBorder/myScore")->setText(std::to_string(data["score"].asInt()));
    rankPanel->find<Text>("myNumBorder/myNum")->setText(std::to_string(rank));
    rankPanel->find<Text>("curScoreBorder/curScore")->setText(std::to_string(curScore));

    showBox(rank);
    // The flag is kept in the profile, so the gift comes with the first board the player opens and
    // not once per level.
    if (!user.rankTipShown) grantFirstViewGift();
    showRows(data);
}

void RankListLayer::showBox(int rank) {
    // The waiting box belongs to the current level, and its flag outweighs the rank: a player
    // outside the top ranks still sees the closed silver box while it is set. Without the flag, a
    // rank of kTopRanks shows the open box and the next one down the disabled gold box.
    const bool isWaiting = rankUser->custom(rankUser->currentCustom).rankBox;
    const auto look = isWaiting ? "silverBox" : rank <= kTopRanks ? "normalSilverBoxOpen" : "goldBoxDisable";
    Widget* summary = rankPanel->find("lowerBackground");
    boxAnimation = addArmatureAt(kBoxPlace, make<Armature>("moneyTree", look), summary);
    boxAnimation->setScale(0.8f);
    // The prize number stays in the layout at no size until openBox lets it grow.
    rankPanel->find("rewardNum")->setScale(0);

    boxButton = summary->find("goldBox");
    // A box that is not waiting is only a picture and takes no touch.
    boxButton->setTouchEnabled(isWaiting);
    boxButton->onClick(this, &RankListLayer::clickBoxEvent);
}

void RankListLayer::showRows(const Json& data) {
    const Widget* list = rankPanel->find("upperBackground/scrollList");
    const std::vector<Standing> standings = readStandings(data);
    for (const Standing& standing : standings | std::views::take(kTopRanks)) {
        // A standing is placed by its own rank and not by its position in the reply, so a rank
        // without a row in the layout has to be skipped.
        if (standing.rank < 1 || standing.rank > kTopRanks) continue;
        ImageView& row = rankRow(*list, standing.rank);
        showStanding(row, standing);
        if (standing.rank == data["rank"].asInt()) markOwnRow(row, *rankUser);
    }
}

void RankListLayer::grantFirstViewGift() {
    addTo(rankUser->copper, kFirstViewCopper);
    // Copper and flag are saved together before the tip appears. Leaving without pressing its
    // button neither loses the gift nor brings it again.
    rankUser->rankTipShown = true;
    GameDateManager::getInstance().setUserInfo(*rankUser);

    // The tip is only a note: the board stays in reach around it.
    tipPicture = addChild(make<DialogBox>(
                              kTipButtonScale, [this] { OKBtnEvent(); }, nullptr),
                          kTipZ);
    // Text and gift are placed as shares of the box, so they keep their places if its size
    // changes.
    const Size size = tipPicture->getSize();
    auto* text = make<Label>(Tool::readXmlString("fonts/shopIntroduce.xml", "rankTips"), kTipFontSize);
    text->setAlignment(HAlign::Center);
    tipPicture->addChildAt(size.at({0.5f, 0.64f}), text);
    tipPicture->addChildAt(size.at({0.35f, 0.29f}), makeCopperGift());
}

void RankListLayer::showGain(Enum_PropsName goods, int amount) const {
    // Without refreshUI the gain is not played; the amounts in the profile do not depend on it.
    if (refreshUI) showGainBehind(*this, goods, amount);
}

// The reward box.

void RankListLayer::clickBoxEvent() {
    // The request is sent by the spinner's callback and not here, so each try, the repeated ones
    // included, comes with a spinner of its own.
    addChild(make<RequestSpinner>([this] { sendBegin(SocketComm::RankReward, *rankUser); }));
}

void RankListLayer::connectOver(SocketResultList result, const Json& /*reply*/) {
    // The spinner goes on success and failure alike, before anything else is shown. A retry adds a
    // new one with clickBoxEvent.
    removeChildByTag(RequestSpinner::kTag);
    if (result == SocketResultList::Success) {
        openBox();
    } else {
        addChild(make<ShowTipsLayer>())
            ->showNetErr(
                NET_STATE::NetError, [this] { clickBoxEvent(); }, true);
    }
}

void RankListLayer::openBox() {
    playSound(Sfx::ChestOpen);
    // The flag is cleared before the notice is posted, so whoever answers it by reading the
    // profile finds the box already opened.
    rankUser->customs[rankUser->currentCustom].rankBox = false;
    Notifications::post(kBoxOpenedNotice, this);
    // One box gives one prize: the button was enabled only for a waiting box and goes dead here.
    boxButton->setTouchEnabled(false);
    boxAnimation->play("normalSilverBoxOpen");

    const Enum_PropsName prize = GetRandomGoods::randomGetReward(Enum_DropType::Silver, true);
    const int amount = GetRandomGoods::getRewardNum(Enum_DropType::Gold, prize, *rankUser);
    showGain(prize, amount);

    auto* reward = rankPanel->find<TextAtlas>("rewardNum");
    reward->setText(Tool::formatString(":%d", amount));
    reward->find<ImageView>("rewardIcon")->setPicture(GetRandomGoods::getPropsFile(prize));
    // The number waits 0.17 s for the box to open, takes 0.5 s to move to the centre and grow from
    // nothing to full size, stays for 1.5 s and fades in 0.5 s, 2.67 s in all. Text and icon are
    // set first, while it is still invisible.
    reward->run(sequence(delay(0.17f),
                         spawn(moveTo(rankPanel->getSize().centre(), kGrowSeconds), scaleTo(1, kGrowSeconds)),
                         delay(1.5f), fadeOut(0.5f)));
}

// Buttons.

void RankListLayer::OKBtnEvent() {
    // The copper is already in the profile, so this only plays the gain and then closes the tip.
    showGain(Enum_PropsName::Copper, kFirstViewCopper);
    tipPicture->removeFromParent();
}

void RankListLayer::returnEvent(Widget& button) {
    // A second tap must not run the closing steps again.
    button.setEnabled(false);
    playSound(Sfx::ButtonClick);
    freeMemory();
    removeFromParent();
}

}  // namespace peach
