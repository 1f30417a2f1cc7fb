/*
 * Fills a leaderboard from a server reply and settles last week's reward along the way. The public
 * initPvpList keeps a pointer to the caller's profile, which must outlive the layer, then builds
 * the panel, fills it, pays a reward that is due and saves the profile. The reward is credited
 * before its box appears, and confirming the box only plays the gains. All amounts come from last
 * week's rank, so what is credited, listed and played agrees.
 */
#include "meta/leaderboards/PvpListLayer.h"

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogBox.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/leaderboards/RankRow.h"
#include "meta/leaderboards/TopBarGain.h"
#include "platform/animation/Animations.h"
#include "platform/io/Json.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/Label.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr Size kRow{329, 73};
constexpr int kDaysPerWeek = 7;
constexpr int kOpenRewardListTag = 1;

constexpr int kRewardBoxZ = 100;
constexpr int kRewardBoxTag = 2001;
constexpr float kConfirmScale = 0.8f;
constexpr float kRewardFontSize = 18;
constexpr float kRewardScale = 0.7f;
/// The row is as high as the box and stands at this share of its height, and so do the prizes in the row.
constexpr float kPrizeRowY = 0.4f;
constexpr float kPrizeMargin = 7;
constexpr float kPrizeIconSize = 44;
constexpr Size kPrizeGlyph{22, 26};

std::string rewardText(int rank) {
    return Tool::readXmlString("fonts/netInfo.xml", "pvpReward1") + std::to_string(rank) +
           Tool::readXmlString("fonts/netInfo.xml", "pvpReward2");
}

/// Appends an icon and its amount to a row, and widens the row by them.
void addPrize(Node& row, Enum_PropsName prize, int amount) {
    // A prize of zero leaves no icon and no gap in the row.
    if (amount == 0) return;
    const Size size = row.getSize();
    const float y = size.height * kPrizeRowY;
    auto* icon = row.addChildAt({size.width + kPrizeMargin, y}, make<Sprite>(GetRandomGoods::getPropsFile(prize)));
    icon->setAnchor(anchor::kLeft);
    // Scales a picture of any width to 44 across, so an 88 wide one gets 0.5. The number can then
    // start exactly 44 after the icon's left edge.
    icon->setScale(kPrizeIconSize / icon->getSize().width);

    auto* number = make<DigitLabel>(Tool::formatString(":%d", amount), "FruitUI/moneyTree/rewardNum.png", kPrizeGlyph);
    number->setAnchor(anchor::kLeft);
    row.addChildAt({icon->getX() + kPrizeIconSize, y}, number);
    // The new width is where the next prize begins. In an empty row the icon starts at 7 and the
    // number at 51; if the number is 44 wide, the row becomes 51 + 44 + 7 = 102.
    row.setSize({number->getX() + number->getSize().width + kPrizeMargin, size.height});
}

}  // namespace

// Builds the fixed parts. The other overload runs it before filling anything, since the summary
// and the rows are looked up inside the panel.
void PvpListLayer::initPvpList() {
    addChild(make<ShieldLayer>());
    Animations::getInstance().load("moneyTree/moneyTree");
    panel = addChild(loadLayout("FruitUI/pvpList.json"), 1)->find("Panel_101");

    startButton = panel->find("startGameBtn");
    startButton->onClick(this, &PvpListLayer::startGame);
    panel->find("returnBtn")->onClick(this, &PvpListLayer::returnEnvet);
}

void PvpListLayer::initPvpList(const Json& data, S_UserInfo& user) {
    // Set before the rows are built, because marking the player's own row reads the profile.
    userInfo = &user;
    lastRank = data["lastrank"].asInt();
    weekNum = data["weeknum"].asInt();

    initPvpList();
    showSummary(data);
    showRows(data);

    rewardListLayer = panel->find("rewardListLayer");
    rewardListLayer->setVisible(false);
    rewardListLayer->find("returnBtn")->onClick(this, &PvpListLayer::showRewardList);
    panel->find("lowerBackground/rewardList")->onClick(this, &PvpListLayer::showRewardList);

    // Pays once a week: with week 11 rewarded and week 12 in the reply, a rank of 5 pays, and the
    // week is then marked so that opening the board again does not. A last rank of 0 pays nothing.
    if (user.rewardedWeek < weekNum && lastRank > 0) getRewardLayer();
    // A lower score in the reply leaves the best one as it is, whereas the rank is simply
    // replaced.
    user.bestPvpScore = std::max(user.bestPvpScore, data["score"].asInt());
    user.pvpRank = data["rank"].asInt();
    // One save at the end covers the reward, the rewarded week, the score and the rank, so it has
    // to follow all of them.
    GameDateManager::getInstance().setUserInfo(user);
}

void PvpListLayer::setStartVisible(bool shown) {
    // The button exists only after initPvpList, so call that first.
    startButton->setVisible(shown);
}

void PvpListLayer::showSummary(const Json& data) {
    const Widget* summary = panel->find("lowerBackground");
    summary->find<Text>("highScoreBorder/highScore")->setText(std::to_string(data["score"].asInt()));
    summary->find<Text>("lastNumBorder/lastNum")->setText(std::to_string(data["rank"].asInt()));

    // The number picks one of the pictures rankNum0 to rankNum7, so a value of 9 shows as 7 and a
    // negative one as 0.
    const int days = std::clamp(data["days"].asInt(), 0, kDaysPerWeek);
    auto* daysLeft = summary->find<ImageView>("getRewardDayBorder/getRewardDay");
    daysLeft->setPicture(Tool::formatString("FruitUI/rankList/rankNum%d.png", days));
}

void PvpListLayer::showRows(const Json& data) {
    const std::vector<Standing> standings = readStandings(data);
    // The reply's count is capped by the standings actually read, which keeps standings[number -
    // 1] within the list.
    const int count = std::clamp(data["count"].asInt(), 0, static_cast<int>(standings.size()));

    auto* list = panel->find<ScrollView>("upperBackground/scrollList");
    list->setInnerSize({kRow.width, static_cast<float>(count) * kRow.height});
    for (int number = 1; number <= kTopRanks; ++number) {
        ImageView& row = rankRow(*list, number);
        // Heights run up from the bottom, so row 1 has the greatest. In a list 730 high its centre
        // is at 730 - 36.5 = 693.5, and row 2 is 73 lower. The list must have its size before this
        // is read.
        row.setY(list->getInnerSize().height - (static_cast<float>(number) - 0.5f) * kRow.height);
        // The layout has a row for every top rank; those beyond the count are hidden and left
        // unfilled.
        row.setVisible(number <= count);
        if (number > count) continue;

        showStanding(row, standings[number - 1]);
        if (number == data["rank"].asInt()) markOwnRow(row, *userInfo);
    }
}

// The weekly reward.

int PvpListLayer::getCopperNum() const {
    return weeklyRewardOf(lastRank).copper;
}

int PvpListLayer::getGoldNum() const {
    return weeklyRewardOf(lastRank).gold;
}

int PvpListLayer::getCSNum() const {
    return weeklyRewardOf(lastRank).mammons;
}

void PvpListLayer::getRewardLayer() {
    addTo(userInfo->copper, getCopperNum());
    addTo(userInfo->gold, getGoldNum());
    userInfo->credit(Enum_PropsName::Mammon, getCSNum());
    // Marked together with the credit, before the player confirms, so leaving the box open neither
    // loses the reward nor pays it twice.
    userInfo->rewardedWeek = weekNum;

    // The box hangs on this shield, and the tag lets getReward remove both at once.
    auto* shield = addChild(make<ShieldLayer>(), kRewardBoxZ, kRewardBoxTag);
    auto* box = shield->addChild(make<DialogBox>(
        kConfirmScale, [this] { getReward(); }, nullptr));
    const Size size = box->getSize();
    box->addChildAt(size.at({0.5f, kPrizeRowY}), makePrizeRow(size.height))->setScale(kRewardScale);
    box->addChildAt(size.at({0.5f, 0.65f}), make<Label>(rewardText(lastRank), kRewardFontSize));
}

Node* PvpListLayer::makePrizeRow(float boxHeight) const {
    auto* row = make<Node>();
    // The row starts with no width and grows with each prize. Its centre anchor then keeps it in
    // the middle of the box, however many prizes it holds.
    row->setSize({0, boxHeight});
    addPrize(*row, Enum_PropsName::Mammon, getCSNum());
    addPrize(*row, Enum_PropsName::Gold, getGoldNum());
    addPrize(*row, Enum_PropsName::Copper, getCopperNum());
    row->setAnchor(anchor::kCentre);
    return row;
}

// Nothing is credited here. The box goes first, then the gains of copper and gold are played.
void PvpListLayer::getReward() {
    removeChildByTag(kRewardBoxTag);
    showGainBehind(*this, Enum_PropsName::Copper, getCopperNum());
    showGainBehind(*this, Enum_PropsName::Gold, getGoldNum());
}

// Buttons.

void PvpListLayer::showRewardList(Widget& button) {
    playSound(Sfx::ButtonClick);
    // Opening and closing share this handler, and the tag of the pressed button tells them apart.
    rewardListLayer->setVisible(button.getTag() == kOpenRewardListTag);
}

void PvpListLayer::startGame() {
    // The parent has to be asked for before this layer is removed, as it has none afterwards. A
    // parent that is not a BaseLayer is left alone.
    if (auto* opener = dynamic_cast<BaseLayer*>(getParent())) opener->freeMemory();
    removeFromParent();
    changeScene(routes().fruitSelection());
}

void PvpListLayer::returnEnvet() {
    playSound(Sfx::ButtonBack);
    freeMemory();
    removeFromParent();
}

}  // namespace peach
