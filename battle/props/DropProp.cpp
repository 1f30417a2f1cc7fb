/*
 * Runs a drop from its fall to its removal as a chain of timed actions. initInfo picks the picture
 * and starts the jump; after landing and a short rest comes pickProp, which credits the player or
 * opens a chest and then lets the drop depart. Collected or not, it ends in freeMemory, which
 * refreshes the display and takes it off the scene's list. A chest can add further drops, and
 * these go through the same chain.
 */
#include "battle/props/DropProp.h"

#include "battle/hud/GameIconLayer.h"
#include "battle/props/DropRules.h"
#include "battle/props/PropRules.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/Button.h"

namespace peach {
namespace {

using enum Enum_PropsName;

constexpr int kCopperPerCoin = 10;
constexpr Vec2 kCopperCounter{88, 786};
constexpr Vec2 kGoldCounter{88, 825};
constexpr float kJumpHeight = 20;
constexpr float kRestSeconds = 0.5f;

constexpr int kFirstLevelWithOffer = 6;
constexpr int kTimedChestsBeforeOffer = 2;

/// Beginners are spared the offer, and so are the first two chests of a timed game that would have brought it.
bool chestBringsOffer(GamingDate& state) {
    if (!state.isTimed()) return state.userInfo.currentCustom >= kFirstLevelWithOffer;
    // Only chests with a low roll get this far, as rollChest tests the roll first. With the count
    // at 0, two such chests raise it to 2 without an offer; the third finds 2 and brings one,
    // leaving the count as it is.
    if (state.chestOfferCount == kTimedChestsBeforeOffer) return true;
    ++state.chestOfferCount;
    return false;
}

}  // namespace

void DropProp::initInfo(Enum_PropsName what, Vec2 position, bool savesProfile) {
    kind = what;
    saveOnFree = savesProfile;
    setPosition(position);

    touchTarget = addChild(make<Button>("white.png"));
    touchTarget->setOpacity(0);
    touchTarget->setScale(2.4f);
    touchTarget->onTouch(this, &DropProp::getProp);

    // The picture comes first because it sets look, which decides below whether the drop jumps. A
    // kind without a picture stays where it is, uncollected, until the timer removes it.
    addPicture();
    run(sequence(delay(8), blink(6, 2), call([this] { freeMemory(); })));
    if (look != Look::None) jumpOut();
}

void DropProp::freeMemory() {
    if (saveOnFree) GameDateManager::getInstance().setUserInfo(battle().userInfo);
    battle().gameIconLayer->initInfo();
    battle().gameScene->forgetDrop(this);
    BaseNode::freeMemory();
}

void DropProp::addPicture() {
    if (kind == Copper) picture = make<Armature>("propsAnimation", "copper");
    if (kind == Gold) picture = make<Armature>("propsAnimation", "gold");
    if (kind == TreasureChest) picture = make<Armature>("baoXiangNiuMo", "treasureChestFall");

    if (picture) {
        look = Look::Animation;
        addArmatureToParent(picture, this);
    } else if (isSoldInBattle(kind)) {
        look = Look::Picture;
        addChild(make<Sprite>(GetRandomGoods::getPropsFile(kind)));
    }
}

void DropProp::jumpOut() {
    const Vec2 offset{static_cast<float>(randomBelow(61) - 20), static_cast<float>(randomBelow(41) - 20)};
    const float seconds = look == Look::Animation ? 0.5f : 1.f;
    run(sequence(jumpBy(offset, kJumpHeight, seconds), call([this] { land(); }), delay(kRestSeconds),
                 call([this] { pickProp(); })));
}

void DropProp::land() {
    if (kind == Copper) playSound(Sfx::CopperDrop);
    if (kind == Gold) playSound(Sfx::GoldDrop);
    if (look == Look::Picture) playSound(Sfx::PropDrop);
}

/// Drops collect themselves; a touch merely stops this one from taking further touches.
void DropProp::getProp(Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Began) sender.setTouchEnabled(false);
}

void DropProp::pickProp() {
    // Cancels the removal timer from initInfo, so that from here on the sequence below alone leads
    // to freeMemory.
    stopAllActions();
    if (kind == TreasureChest) {
        rollChest();
    } else {
        credit();
    }
    run(sequence(delay(randomUnit()), depart(), call([this] { freeMemory(); })));
}

// Coins also count towards the battle's own tally in gameInfo. A chest's amount does not, since
// rollChest credits userInfo alone.
void DropProp::credit() const {
    const int amount = kind == Copper ? kCopperPerCoin : 1;
    battle().userInfo.credit(kind, amount);
    if (kind == Copper) battle().gameInfo.copper += amount;
    if (kind == Gold) battle().gameInfo.gold += amount;
}

Action DropProp::depart() {
    switch (kind) {
        case Copper: return moveTo(kCopperCounter, 0.5f);
        case Gold: return moveTo(kGoldCounter, 0.5f);
        case TreasureChest: return sequence(call([this] { picture->play("treasureChestOpen"); }), delay(2));
        // Only props sold in battle reach this case, as addPicture gives a picture to nothing else
        // besides coins and chests.
        default: return moveTo(battle().gameIconLayer->getPropButton(kind).getWorldPosition(), 1);
    }
}

void DropProp::rollChest() {
    const int roll = randomBelow(kChestRolls);
    // A low roll that brings no offer is still used for the reward. Rolls 0 to 24 lie in the first
    // copper band, so the offer takes the place of 100 to 599 copper.
    if (roll < kChestOfferRolls && chestBringsOffer(battle())) {
        battle().gameScene->pay(Enum_PayName::LuxuryPack);
        return;
    }

    const ChestReward reward = drawChestReward(roll);
    battle().userInfo.credit(reward.goods, reward.amount);
    if (!isBattleProp(reward.goods)) showAmount(reward.amount);
    // A reward of 350 copper lets 3 coins fall, which add 30 more through credit. They start where
    // the chest lies and do not save the profile when freed.
    for (int i = 0; i < reward.getSpillCount(); ++i) battle().gameScene->addDrop(reward.goods, getPosition(), false);
}

void DropProp::showAmount(int amount) {
    auto* label = make<DigitLabel>(Tool::formatString(":%d", amount), "FruitUI/moneyTree/rewardNum.png", Size{22, 28});
    addChildAt({0, 50}, label, 1);
    label->setScale(0);
    label->run(sequence(scaleTo(1, 0.5f), delay(1), fadeOut(0.5f)));
}

}  // namespace peach
