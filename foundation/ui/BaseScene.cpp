/*
 * Runs what full screens share: a working copy of the profile, the question on the back key, and a
 * top bar whose power refills over time. init takes the copy, and createTopUI, which a screen
 * calls if it wants the bar, builds it and starts the refill. A change is made in userInfo first,
 * then shown by changeEffect, and reaches the profile through saveUserInfo. While power is short,
 * recorverPower ticks once a second until it is full or freeMemory stops it.
 */
#include "foundation/ui/BaseScene.h"

#include <algorithm>
#include <limits>

#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Fitting.h"
#include "foundation/ui/Routes.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kTopBarZ = 1;
constexpr Vec2 kIconPosition{13, 17};
constexpr float kCounterScale = 0.8f;
// The growth is relative to the resting scale: a counter at 0.8 aims for 0.8 * 1.375 = 1.1, and
// one already shrunk to fit its room grows by the same factor.
constexpr float kPulseGrowth = 1.1f / kCounterScale;
/// Between the right edge of the widest icon and the add button, with a little to spare on either side.
constexpr float kCounterRoom = 75;
/// All the room there is at the top of a pulse, where a long number may not grow as much as a short one.
constexpr float kPulseRoom = 77;
constexpr float kPulseSeconds = 0.3f;
constexpr float kGainY = 800;
constexpr Size kGainGlyph{19, 30};

/// The question of the back key stands over whatever the screen shows, a pause panel too.
constexpr int kExitQuestionZ = std::numeric_limits<int>::max();

constexpr int kRefillPrice = 50;
constexpr int kRefillPower = 30;

// Walks the node and its whole subtree. The references are weak because a node may be gone by the
// time the question is answered.
void collectPaused(Node& node, std::vector<Weak<Node>>& paused) {
    if (node.isPaused()) paused.emplace_back(&node);
    for (Node* child : node.getChildren()) collectPaused(*child, paused);
}

}  // namespace

void BaseScene::init() {
    // A screen pauses itself under its pause panel, an offer or a talk, and the back key must still be heard then.
    addChild(make<Node>())->listenToKeys([this](KeyCode key) { onKeyReleased(key); });
    userInfo = GameDateManager::getInstance().getUserInfo();
}

void BaseScene::freeMemory() {
    // Otherwise the tick could go on while the screen fades out.
    unschedule(&BaseScene::recorverPower);
    BaseLayer::freeMemory();
}

void BaseScene::saveUserInfo() {
    GameDateManager::getInstance().setUserInfo(userInfo);
}

void BaseScene::onKeyReleased(KeyCode key) {
    // A second press while the question is open is ignored, so the questions don't pile up.
    if (key != KeyCode::Back || isAskingToQuit) return;

    // What a pause panel, an offer or the end of a level holds paused must stay so when the player decides to go on.
    std::vector<Weak<Node>> held;
    // Must come before pauseGame, or the layer itself would be listed as held and stay paused
    // after the player goes on.
    collectPaused(*this, held);
    const auto goOn = [this, held]() mutable {
        isAskingToQuit = false;
        // Drops the nodes that are gone and those that something else has resumed in the meantime.
        // The rest are paused again after resumeGame, in case it woke them.
        std::erase_if(held, [](const Node* node) { return !node || !node->isPaused(); });
        resumeGame();
        for (Node* node : held) node->pause();
    };

    isAskingToQuit = true;
    pauseGame();
    Node* question = createInfoBox(
        Tool::readXmlString("fonts/info.xml", "exit"), [] { Stage::getInstance().end(); }, true, goOn);
    question->setZOrder(kExitQuestionZ);
}

void BaseScene::createTopUI() {
    // Loaded first, because setUpCounter builds its icons from this animation.
    Animations::getInstance().load("propsAnimation/propsAnimation");
    topPanel = addChild(loadLayout("FruitUI/topUi.json"), kTopBarZ)->find("Panel_5");

    // The icons start at different frames so that they don't glint in step.
    Widget* copper = setUpCounter("copper", userInfo.copper, 0);
    copperNum = copper->find<TextAtlas>("num");
    copperAddButton = copper->find("add");
    copperAddButton->onClick(this, &BaseScene::gotoShop);

    Widget* gold = setUpCounter("gold", userInfo.gold, 5);
    goldNum = gold->find<TextAtlas>("num");
    goldAddButton = gold->find("add");
    goldAddButton->onClick(this, &BaseScene::gotoShop);

    Widget* power = setUpCounter("power", userInfo.power, 10);
    powerNum = power->find<TextAtlas>("num");
    power->find("add")->onClick(this, &BaseScene::addPower);
    power->setTouchEnabled(true);
    power->onTouch(this, &BaseScene::touchPowerInfo);

    powerInfo = topPanel->find("powerInfo");
    powerInfo->setVisible(false);
    // Comes last because it ends in updataPower, which writes to powerNum and powerInfo as soon as
    // topPanel is set.
    checkRecorver();
}

// The currency names both the panel and the icon's movement: "gold" finds goldBackground and plays
// "gold", here from frame 5.
Widget* BaseScene::setUpCounter(const std::string& currency, int value, int iconFrame) {
    Widget* background = topPanel->find(currency + "Background");
    auto* number = background->find<TextAtlas>("num");
    number->setNumber(value);
    number->setScale(scaleToFit(*number, kCounterRoom, kCounterScale));
    addArmatureAt(kIconPosition, make<Armature>("propsAnimation"), background)->playFrom(currency, iconFrame);
    return background;
}

// Shows what userInfo already holds, so the caller changes that first. The gain serves only the
// plus sign: with zero or a loss the number pulses without one. Other kinds of goods are ignored,
// and so is any call on a screen without the top bar.
void BaseScene::changeEffect(Enum_PropsName counter, int gain) {
    if (!topPanel) return;

    const auto update = [&](TextAtlas& label, int value) {
        label.setNumber(value);
        const float scale = scaleToFit(label, kCounterRoom, kCounterScale);
        // The maximum keeps the peak from dropping below the resting scale when the room allows no
        // growth.
        const float peak = std::max(scale, scaleToFit(label, kPulseRoom, scale * kPulseGrowth));
        label.run(sequence(scaleTo(peak, kPulseSeconds), scaleTo(scale, kPulseSeconds)));
        if (gain > 0) showGain(label, gain);
    };
    if (counter == Enum_PropsName::Copper) update(*copperNum, userInfo.copper);
    if (counter == Enum_PropsName::Gold) update(*goldNum, userInfo.gold);
    if (counter == Enum_PropsName::Power) update(*powerNum, userInfo.power);
}

void BaseScene::showGain(const Node& counter, int gain) {
    // The counter's parent is its background; for one at x 200 the sign stands at 175.
    auto* plus =
        topPanel->addChildAt({counter.getParent()->getX() - 25, kGainY}, make<Sprite>("FruitUI/symbol_91.png"));
    // The amount is a child of the sign, so it fades and is removed with it.
    plus->setCascadeOpacity(true);
    plus->setScale(0.8f);
    plus->run(sequence(delay(1), fadeOut(0.5f), removeSelf()));

    auto* amount = make<DigitLabel>(std::to_string(gain), "FruitUI/number_1.png", kGainGlyph);
    amount->setAnchor(anchor::kLeft);
    amount->setScale(0.9f);
    plus->addChildAt(plus->getSize().at(anchor::kRight), amount);
}

void BaseScene::gotoShop(Widget& button) {
    playSound(Sfx::ButtonClick);
    // Keeps a second press of this button from starting another change of screen during the fade.
    button.setEnabled(false);
    freeMemory();
    changeScene(routes().shop(Enum_Jump_Scene::ShopFromMain));
}

void BaseScene::touchPowerInfo(Widget& /*sender*/, TouchPhase phase) {
    // Any phase but these two hides the panel, so it shows only while the finger is down.
    powerInfo->setVisible(phase == TouchPhase::Began || phase == TouchPhase::Moved);
}

void BaseScene::addPower() {
    createInfoBox(
        Tool::readXmlString("fonts/info.xml", "addPower"), [this] { buyPower(); }, true);
}

void BaseScene::buyPower() {
    // Exactly 50 gold is enough.
    if (userInfo.gold < kRefillPrice) {
        routes().openLuxuryOffer(*this);
        return;
    }
    analyticsEvent(Enum_AnalyticsId::PowerRefill);
    // Taken before changePower, whose save then writes the lower gold and the new power together.
    userInfo.gold -= kRefillPrice;
    changeEffect(Enum_PropsName::Gold, -kRefillPrice);
    changePower(kRefillPower);
}

bool BaseScene::changePower(int amount) {
    // After a refusal nothing is saved, shown or rescheduled.
    if (!power::change(userInfo, amount, GetRandomGoods::getSystemSecond())) return false;

    saveUserInfo();
    // The tick is taken off and decided anew, since the change may have filled the power or left
    // it short. checkRecorver schedules it again only in the second case.
    unschedule(&BaseScene::recorverPower);
    checkRecorver();
    changeEffect(Enum_PropsName::Power, 0);
    return true;
}

void BaseScene::checkRecorver() {
    // The system clock is read here, and recorverPower then counts on from it by one for each
    // tick.
    clockSecond = GetRandomGoods::getSystemSecond();
    if (power::restartIfClockIsBehind(userInfo, clockSecond)) GameDateManager::getInstance().setMoneyAndProps(userInfo);
    power::regenerate(userInfo, clockSecond);
    if (!power::isFull(userInfo)) schedule(&BaseScene::recorverPower, 1);
    updataPower();
}

void BaseScene::recorverPower() {
    // The power regained here stays in the working copy; the tick itself does not save it.
    power::regenerate(userInfo, ++clockSecond);
    if (power::isFull(userInfo)) unschedule(&BaseScene::recorverPower);
    updataPower();
}

void BaseScene::holdBackPower(int points) {
    // Only the display changes: with 40 power and 30 held back the counter reads 10, while
    // userInfo.power stays 40. Passing 0 shows it all again.
    powerHeldBack = points;
    updataPower();
}

void BaseScene::updataPower() {
    // changePower also leads here on a screen without the top bar, where powerNum and powerInfo
    // are null.
    if (!topPanel) return;
    powerNum->setNumber(userInfo.power - powerHeldBack);
    showPowerCountdown(*powerInfo, power::countdown(userInfo, clockSecond));
}

void showPowerCountdown(const Widget& panel, const power::Countdown& countdown) {
    for (const auto& [label, value] : {std::pair{"nextMinute", countdown.nextMinute},
                                       {"nextSecond", countdown.nextSecond},
                                       {"allMinute", countdown.allMinute},
                                       {"allSecond", countdown.allSecond}}) {
        // The panel must have all four labels, as the result of find is used unchecked. Values are
        // padded to two digits, so 5 reads 05.
        panel.find<TextAtlas>(label)->setText(Tool::formatString("%02d", value));
    }
}

}  // namespace peach
