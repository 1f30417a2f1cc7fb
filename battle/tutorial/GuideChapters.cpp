// The tutorial's chapters on the journey, the fruits and the props.

#include <algorithm>

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/state/GamingDate.h"
#include "battle/tutorial/GuideLayer.h"
#include "foundation/data/Tool.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageView.h"

namespace peach {
namespace {

constexpr int kTrialPineapples = 10;
constexpr int kExhibitZ = 2;
constexpr float kCombiningSeconds = 1.8f;
constexpr int kSmallestPack = 0;
constexpr float kLauncherHintSeconds = 4;
constexpr int kDemonstrations = 2;

// The widget name by which `pointAt` finds the fruit's icon; number 3 gives `fruitIcon_3`.
std::string iconOf(Enum_FruitName fruit) {
    return Tool::formatString("fruitIcon_%d", toInt(fruit));
}

}  // namespace

// Each call is one step: `advance` raises and saves the number, and the matching case shows it.
// The cases start at 2 because a new chapter stands at 1 and is raised before the switch. A number
// past the last case ends the chapter.
void GuideLayer::normalCustomGuide() {
    enum { JourneyButton = 2, EnterMap, Level, Tasks, EnterButton, EnterLevel, Fruits, Fruit, StartButton, Start };
    switch (advance()) {
        case JourneyButton: return pointAt("customButton");
        // The number 3 is saved before the overlay closes, so an overlay on the next screen reads
        // it and goes on with 4.
        case EnterMap: return pressAndLeave("customButton");
        case Level: return pointAt("custom_001");
        // The player's tap went to the finger in the overlay, so the widget below has to be
        // clicked from here.
        case Tasks: press("custom_001"); return explain("normalCustomGuide_1");
        case EnterButton: return pointAt("enter");
        case EnterLevel: return pressAndLeave("enter");
        case Fruits: return explain("normalCustomGuide_2");
        case Fruit: return pointAt(iconOf(Enum_FruitName::Pear));
        case StartButton: carry(Enum_FruitName::Pear); return pointAt("startGame");
        // Forgotten before the overlay closes, or the next one would take the chapter up again.
        case Start: forgetChapter(); return pressAndLeave("startGame");
        default: return finishChapter();
    }
}

// Spans two screens: the steps up to `Start` belong to the fruit selection, and `Switch` and
// `Load` to the battle.
void GuideLayer::pineappleGuide() {
    enum { Offer = 2, Icon, Combining, StartButton, Start, Switch, Load };
    switch (advance()) {
        case Offer: return explain("pineappleGuide_1");
        case Icon: return pointAt(iconOf(Enum_FruitName::Pineapple));
        case Combining: lendPineapple(); return explain("pineappleGuide_2");
        case StartButton:
            // `clear` does not take the exhibit away, so this step must.
            removeArmatureFromParent(exhibit);
            carry(Enum_FruitName::Pineapple);
            return pointAt("startGame");
        case Start: return pressAndLeave("startGame");
        case Switch: return pointAtSwitch(Enum_FruitName::Pineapple);
        case Load: battle().gunLayer->pressFruitButton(Enum_FruitName::Pineapple); return startBattle();
        default: return finishChapter();
    }
}

void GuideLayer::specialCustomGuide() {
    enum { Rules = 2, Fruits, PlayButton };
    switch (advance()) {
        // `explain` makes no veil, so each of these steps cuts its own hole first.
        case Rules: backgroundMask({240, 560}, 3, 1.5f); return explain("specialCustomGuide_1");
        case Fruits: backgroundMask({240, 335}, 3, 1.5f); return explain("specialCustomGuide_2");
        case PlayButton: backgroundMask({240, 177}, 1.6f, 0.6f); return explain("specialCustomGuide_3");
        default: return finishChapter();
    }
}

void GuideLayer::pearGuide() {
    enum { Icon = 2, BuyButton, StartButton, Start, Switch, Load, Fight };
    switch (advance()) {
        case Icon:
            // Not `explain`, which would let a tap anywhere go on: here the player has to tap the
            // finger.
            guideTalk("pearGuide_1", kTalkAtHead, anchor::kBottom, false);
            return pointAt(iconOf(Enum_FruitName::Pear));
        case BuyButton: carry(Enum_FruitName::Pear); return pointAt("buy_1");
        // The tap on the buy button stopped at the overlay, so the purchase is made here.
        case StartButton: buyPears(); return pointAt("startGame");
        case Start: return pressAndLeave("startGame");
        case Switch: return pointAtSwitch(Enum_FruitName::Pear);
        case Load:
            battle().gunLayer->pressFruitButton(Enum_FruitName::Pear);
            return explain("pearGuide_2", kTalkAtHead);
        case Fight: return startBattle();
        default: return finishChapter();
    }
}

// The remaining chapters only point, while the battle goes on.

void GuideLayer::storageGuide() {
    // Forgotten at the start, so the hint does not come back if the battle ends before it does.
    forgetChapter();
    stopBlocking();
    showFinger(field::kLauncher);
    run(after(kLauncherHintSeconds, [this] { close(); }));
}

void GuideLayer::skyFireGuide() {
    propGuide(Enum_PropsName::SkyFire, field::kCentre);
}

void GuideLayer::iceBarrierGuide() {
    propGuide(Enum_PropsName::IceBarrier, field::kCentre);
}

void GuideLayer::iceSnowGuide() {
    propGuide(Enum_PropsName::IceSnow, field::kCentre);
}

void GuideLayer::repairGuide() {
    propGuide(Enum_PropsName::Repair, {field::kCentreX, field::kFenceLine});
}

void GuideLayer::monkeyAngryGuide() {
    propGuide(Enum_PropsName::MonkeyAngry, field::kLauncher);
}

// Shows the drag twice and then closes the overlay. One drag lasts 1 + 1 + 1 = 3 seconds, so the
// whole takes 6, during which the player can already act.
void GuideLayer::propGuide(Enum_PropsName prop, Vec2 dropPoint) {
    forgetChapter();
    stopBlocking();
    Action drag = demonstrateDrag(battle().gameIconLayer->getPropButton(prop).getWorldPosition(), dropPoint);
    finger->run(sequence(repeat(kDemonstrations, std::move(drag)), call([this] { close(); })));
}

// What the chapters do for the player.

void GuideLayer::lendPineapple() {
    SelectFruitScene& selection = getFruitSelection();
    S_FruitInfo& pineapple = selection.userInfo.fruits[Enum_FruitName::Pineapple];
    // Only ever raises the count: 4 becomes 10, 25 stays 25, and a repeated step lends nothing
    // more.
    pineapple.count = std::max(pineapple.count, kTrialPineapples);
    selection.saveUserInfo();
    guideInfo.flag713 = !pineapple.unlocked;
    // The step stays the same; the call is there to save the flag set above.
    setStep(guideInfo.step);

    veilAll();
    exhibit = addArmatureAt(screen::kCentre, make<Armature>("selectFruitAnimation", "combining_1"), this, kExhibitZ);
    exhibit->run(after(kCombiningSeconds, [this] { exhibit->play("combining_2"); }));
}

/// Shows the fruit's card and takes it along, in place of the last one if there is no room.
void GuideLayer::carry(Enum_FruitName fruit) {
    SelectFruitScene& selection = getFruitSelection();
    std::vector<Enum_FruitName>& carried = selection.userInfo.selectedFruits;
    // A fruit that is already carried only has its card shown and must not go through the touches
    // below.
    if (std::ranges::count(carried, fruit) > 0) return selection.setSelectFruitInfo(fruit);

    // With 3 slots and 3 fruits the third makes room. A lone fruit is never dropped, even if there
    // is just one slot.
    if (carried.size() > 1 && std::ssize(carried) >= selection.userInfo.fruitSlots) carried.pop_back();
    selection.touchFruit(fruit);
    selection.touchFruit(fruit);
}

/// A player who is short of copper is spared the offer of more.
void GuideLayer::buyPears() {
    SelectFruitScene& selection = getFruitSelection();
    const S_UserInfo& player = selection.userInfo;
    // Copper equal to the price is enough.
    if (player.copper >= player.fruits.at(Enum_FruitName::Pear).fruitDate.price10)
        selection.touchBuyFriut(kSmallestPack);
}

void GuideLayer::pointAtSwitch(Enum_FruitName fruit) {
    const auto& switches = battle().gunLayer->getSwitchButtons();
    const auto button = std::ranges::find(switches, toInt(fruit), &Node::getTag);
    // The buttons are tagged with the number of their fruit. A player who left the fruit behind
    // has no such button, so the battle starts without the lesson.
    if (button == switches.end()) return startBattle();
    // The position is read once, whereas `pointAt` with a name follows its widget.
    pointAt((*button)->getWorldPosition());
}

void GuideLayer::startBattle() {
    battle().gameScene->startInfo();
    // Comes last, because it removes the overlay and may destroy it.
    finishChapter();
}

SelectFruitScene& GuideLayer::getFruitSelection() const {
    // The cast throws on any other screen, so only steps on the fruit selection may call this.
    return dynamic_cast<SelectFruitScene&>(*getParent());
}

}  // namespace peach
