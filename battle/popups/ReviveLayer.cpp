/*
 * Offers a revive while a countdown runs and the battlefield is held. The layer closes in two
 * ways: the countdown runs out and the battle is lost, or the player revives, by gold or through
 * `pay` and its callback, and both kinds of revive meet in `reviveAction`. `init` holds the field
 * and `close` releases it, so a new way out must go through `close` as well.
 */
#include "battle/popups/ReviveLayer.h"

#include "battle/field/Field.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/props/PropsLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/animation/Animations.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

constexpr int kPriceStep = 20;
constexpr Vec2 kGodOnBoard{60, 130};
constexpr Vec2 kMammonPlace{240, 464};
constexpr float kPulseSeconds = 0.45f;

/// In gold: 20, 40 and then 60.
int revivePrice() {
    // With `kRevives` left the factor is 1 and the price 20; each revive used adds another 20.
    return kPriceStep * (GamingDate::kRevives + 1 - battle().reviveLeft);
}

/// A player is never left without gold: with just the price, the revive is a gift.
bool isPaidInGold() {
    // At a price of 40, a player with 41 gold pays and keeps 1, while one with 40 or less is sent
    // through `pay`.
    return battle().userInfo.gold > revivePrice();
}

std::string digitPicture(int digit) {
    return Tool::formatString("FruitUI/game/revive/num_%d.png", digit);
}

}  // namespace

void ReviveLayer::init() {
    BaseLayer::init();
    addChild(make<ShieldLayer>());
    panel = addChild(loadLayout("FruitUI/revive.json"), 1)->find("Panel_89");
    panel->find("revive")->onClick(this, &ReviveLayer::touchRevive);

    Widget* board = panel->find("reviveBackground");
    showPrice(*board);
    board->find<ImageView>("reviveNum")->setPicture(digitPicture(battle().reviveLeft));
    countdownImage = board->find<ImageView>("num");
    // Nothing is shown until the timer's first tick, one second from now.
    countdownImage->setOpacity(0);
    Animations::getInstance().load("mammon/mammon");
    addArmatureAt(kGodOnBoard, make<Armature>("mammon", "mammon"), board)->setScale(0.75f);

    schedule(&ReviveLayer::gameEndCountdownTimer, 1);
    battle().gameScene->holdField();
}

void ReviveLayer::freeMemory() {
    // Stops the timer before the rest is let go, so that no tick comes after the layer has been
    // closed.
    unschedule(&ReviveLayer::gameEndCountdownTimer);
    BaseLayer::freeMemory();
}

void ReviveLayer::showPrice(const Widget& board) {
    auto* price = board.find<Text>("price");
    if (isPaidInGold()) return price->setText(std::to_string(revivePrice()));

    price->setText(Tool::readXmlString("fonts/info.xml", "reviveGift"));
    board.find<ImageView>("tag")->setPicture("FruitUI/game/revive/gift.png");
}

void ReviveLayer::gameEndCountdownTimer() {
    // The digit 1 is shown on one tick and the battle ends on the next, so the player has the last
    // second in full.
    if (countdown == 0) {
        close();
        battle().gameScene->gameIsEnd(false);
        return;
    }
    countdownImage->setPicture(digitPicture(countdown--));
    countdownImage->setOpacity(kOpaque);
    countdownImage->setScale(0.5f);
    // Growing and fading take 0.45 seconds each, 0.9 together, so a digit is gone before the next
    // tick.
    countdownImage->run(
        sequence(scaleTo(1, kPulseSeconds), spawn(scaleTo(1.5f, kPulseSeconds), fadeOut(kPulseSeconds))));
}

void ReviveLayer::touchRevive() {
    playSound(Sfx::ButtonClick);
    if (!isPaidInGold()) return pay(Enum_PayName::Revive);

    // The price hangs on the revives left, so it must be taken before `reviveAction` lowers that
    // number; afterwards it would be 20 higher.
    battle().userInfo.gold -= revivePrice();
    reviveAction();
}

void ReviveLayer::buyCallBack(Enum_PayName offer) {
    if (offer == Enum_PayName::Revive) reviveAction();
}

void ReviveLayer::reviveAction() {
    GamingDate& state = battle();
    --state.reviveLeft;
    // The layer may be destroyed by this, so what follows works through `state` and other objects
    // and touches none of its members.
    close();

    state.userInfo.credit(Enum_PropsName::Mammon, 1);
    // Comes after both the payment and the credit, so that the profile handed over holds the two
    // together.
    GameDateManager::getInstance().setUserInfo(state.userInfo);
    state.gameIconLayer->initInfo();
    state.monsterLayer->getPropsLayer().userProgs(kMammonPlace, Enum_PropsName::Mammon);
    for (int section = 0; section < field::kFenceSections; ++section) state.monsterLayer->repairFence(section);
}

void ReviveLayer::close() {
    freeMemory();
    removeFromParent();
    battle().gameScene->releaseField();
}

}  // namespace peach
