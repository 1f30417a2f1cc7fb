/*
 * Lays an overlay over a screen and leads the player through the saved chapter.
 * `callToDifferentGuide` wipes the last step and calls the chapter's method, which typically
 * advances the saved step and shows the new one. A tap on the finger, or a tap anywhere after
 * `explain`, calls for the next step. Touches stop at the overlay unless a step hands them to the
 * launcher or the props. `close` ends it all, dropping the observers before the overlay goes.
 */
#include "battle/tutorial/GuideLayer.h"

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/launcher/TouchPad.h"
#include "battle/props/PropsLayer.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/tutorial/TimedModeSteps.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/Label.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/ImageView.h"

namespace peach {
namespace {

namespace z {
constexpr int kOverlay = 9'999'998;  ///< in the screen; the rest are in the overlay
constexpr int kShield = -1;
constexpr int kVeil = 1;
constexpr int kFinger = 1;
constexpr int kTalk = 2;
constexpr int kShade = 100;  ///< in the veil
}  // namespace z

constexpr int kVeilTag = 1;
constexpr std::uint8_t kVeilOpacity = 100;
constexpr Vec2 kFingerReach{12, 8};
constexpr float kDragBeat = 1;

// Searches depth first and returns the first match. A hidden node rules out its whole branch, so a
// widget in a hidden panel is not found.
Widget* findVisible(Node& node, std::string_view name) {
    if (!node.isVisible()) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(&node); widget && node.getName() == name) return widget;
    for (Node* child : node.getChildren()) {
        if (Widget* found = findVisible(*child, name)) return found;
    }
    return nullptr;
}

PropsLayer& propsLayer() {
    return battle().monsterLayer->getPropsLayer();
}

}  // namespace

void GuideLayer::open(Node& screen) {
    // Added before `initInfo` is called, because the steps find their widgets through the parent.
    screen.addChild(make<GuideLayer>(), z::kOverlay)->initInfo();
}

void GuideLayer::init() {
    BaseLayer::init();
    guideInfo = GameDateManager::getInstance().getGuideInfo();
    // A cancelled touch is handled like an ended one, so whoever was given its beginning also
    // learns of its end.
    const auto ended = [this](const Touch& touch) { onTouchEnded(touch.location); };
    touchListener = listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                                     .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                                     .ended = ended,
                                     .cancelled = ended});
    shield = addChild(make<ShieldLayer>(ShieldLayer::kClear), z::kShield);

    for (const auto file : {"moneyTree/moneyTree", "clickAnimation/clickAnimation"})
        Animations::getInstance().load(file);
    // Finger and button are made once and reused by every step. The button is a child of the
    // finger, so it moves along with it.
    finger = addArmatureToParent(make<Armature>("clickAnimation", "click", Loop::Forever), this, z::kFinger);
    fingerButton = finger->addChild(makeTouchPad(1));
    fingerButton->setScale(kFingerReach);
    fingerButton->onClick(this, &GuideLayer::touchFinger);
    // Needs the finger and its button, so it can only come after both are made.
    clear();

    Notifications::observe(this, kNextNotice, [this] { nextGuide(); });
    Notifications::observe(this, PropsLayer::kSpentNotice, [this] { onPropSpent(); });
}

// The observers call back into this object, so they have to go before it does.
void GuideLayer::freeMemory() {
    Notifications::stopObserving(this, kNextNotice);
    Notifications::stopObserving(this, PropsLayer::kSpentNotice);
    BaseLayer::freeMemory();
}

// Going from step to step.

void GuideLayer::callToDifferentGuide() {
    // Wiped first, so that a step only has to build what it shows.
    clear();
    switch (guideInfo.kind) {
        case Enum_GuideState::PvpGuide: return pvpGuide();
        case Enum_GuideState::NormalCustom: return normalCustomGuide();
        case Enum_GuideState::Pineapple: return pineappleGuide();
        case Enum_GuideState::SpecialCustom: return specialCustomGuide();
        case Enum_GuideState::Pear: return pearGuide();
        case Enum_GuideState::Storage: return storageGuide();
        case Enum_GuideState::SkyFire: return skyFireGuide();
        case Enum_GuideState::IceBarrier: return iceBarrierGuide();
        case Enum_GuideState::IceSnow: return iceSnowGuide();
        case Enum_GuideState::Repair: return repairGuide();
        case Enum_GuideState::MonkeyAngry: return monkeyAngryGuide();
        case Enum_GuideState::None: return;
    }
}

void GuideLayer::touchFinger() {
    callToDifferentGuide();
}

// For a chapter whose method advances by itself, this passes over one step: from 4 it is raised to
// 5 here and to 6 there, and the case for 6 runs.
void GuideLayer::nextGuide() {
    advance();
    callToDifferentGuide();
}

int GuideLayer::advance() {
    setStep(guideInfo.step + 1);
    return guideInfo.step;
}

void GuideLayer::setStep(int step) {
    guideInfo.step = step;
    GameDateManager::getInstance().setGuideInfo(guideInfo);
}

// Back to 1, so that the next chapter's first `advance` gives 2. The kind is set first because
// `setStep` saves the whole record.
void GuideLayer::forgetChapter() {
    guideInfo.kind = Enum_GuideState::None;
    setStep(1);
}

void GuideLayer::finishChapter() {
    forgetChapter();
    close();
}

// The removal may destroy this object, so a caller must not use its members afterwards.
void GuideLayer::close() {
    freeMemory();
    removeFromParent();
}

// Touches. The overlay takes them all, and hands on those that the step asks for.

bool GuideLayer::onTouchBegan(Vec2 point) {
    shield->setBlocking(true);
    // Each touch starts out with the overlay; the last one may have gone elsewhere.
    touchGoesTo = TouchGoesTo::Overlay;
    if (guideInfo.kind != Enum_GuideState::PvpGuide) return true;

    if (guideInfo.step == pvp_step::kChargedShot && field::spans(point.y)) {
        // If the launcher refuses the touch, it stays with the overlay.
        if (battle().gunLayer->onTouchBegan(point)) touchGoesTo = TouchGoesTo::Launcher;
    } else if (guideInfo.step == pvp_step::kMammon && !propIsSpent) {
        const ImageView* button = battle().gameIconLayer->findPropButtonAt(point);
        // Only a touch on this prop's button is handed on; any other is still claimed here, so it
        // does not start a drag.
        if (!button || button->getTag() != toInt(Enum_PropsName::Mammon)) return true;
        touchGoesTo = TouchGoesTo::Props;
        // The answer of the props decides whether the touch is claimed at all.
        return propsLayer().onTouchBegan(point);
    }
    return true;
}

void GuideLayer::onTouchMoved(Vec2 point) {
    if (touchGoesTo == TouchGoesTo::Launcher) battle().gunLayer->onTouchMoved(point);
    if (touchGoesTo == TouchGoesTo::Props) propsLayer().onTouchMoved(point);
}

void GuideLayer::onTouchEnded(Vec2 point) {
    if (touchGoesTo == TouchGoesTo::Launcher) return battle().gunLayer->onTouchEnded(point);
    if (touchGoesTo == TouchGoesTo::Props) return propsLayer().onTouchEnded(point);
    // Reached only by touches that stayed with the overlay. `clear` resets the flag, so one
    // explanation takes one tap.
    if (awaitsTap) callToDifferentGuide();
}

/// The lesson is learnt: the prop's show has the screen to itself, and a second drag would cost the player's own.
void GuideLayer::onPropSpent() {
    // From now on `onTouchBegan` hands no more touches to the props.
    propIsSpent = true;
    removeFinger();
    if (talkBox) talkBox->removeFromParent();
}

void GuideLayer::stopBlocking() {
    // The listener and the shield both stand between the player and the screen, so both have to
    // give way.
    touchListener->enabled = false;
    shield->setBlocking(false);
}

// What a step shows.

void GuideLayer::guideTalk(std::string_view key, Vec2 position, Vec2 anchorPoint, bool showContinue) {
    // There is one box at a time, so a new talk replaces the old.
    if (talkBox) talkBox->removeFromParent();
    talkBox = addChildAt(position, make<Sprite>("talk/border.png"), z::kTalk);
    talkBox->setAnchor(anchorPoint);
    const auto addPicture = [this](std::string_view file, Vec2 corner) {
        talkBox->addChildAt(corner, make<Sprite>(file))->setAnchor(anchor::kBottomLeft);
    };
    addPicture("talk/head_7.png", {325, 7});

    Label* words = talkBox->addChildAt({180, 45}, make<Label>(Tool::readXmlString("fonts/guideTalk.xml", key), 16));
    words->setBox({240, 100});
    words->setScale(1.1f);
    // The continue sign belongs to steps that go on at a tap anywhere, and `explain` asks for it.
    if (!showContinue) return;

    addPicture("talk/continueTag.png", {290, 7});
    addPicture("talk/continueText.png", {200, 7});
}

void GuideLayer::backgroundMask(Vec2 position, float scaleX, float scaleY) {
    // The old veil goes first: both would carry the same tag, and two would darken the screen
    // twice.
    removeBackgroundMask();
    auto* hole = make<Sprite>("ball.png");
    hole->setPosition(position);
    hole->setScale({scaleX, scaleY});
    Node* veil = addChild(make<ClippingNode>(hole), z::kVeil, kVeilTag);
    veil->addChild(make<ColorLayer>(colors::kBlack, kVeilOpacity), z::kShade);
}

void GuideLayer::removeBackgroundMask() {
    removeChildByTag(kVeilTag);
}

void GuideLayer::showFinger(Vec2 position, std::string_view movement) {
    finger->setPosition(position);
    finger->setOpacity(kOpaque);
    finger->play(movement, Loop::Forever);
}

void GuideLayer::removeFinger() {
    // Only makes the finger transparent. Its button is a separate matter, which `clear` settles by
    // disabling it.
    finger->setOpacity(0);
}

// Shows the finger at once but leaves running the action to the caller. It begins by placing the
// finger, so each repeat starts from the button again.
Action GuideLayer::demonstrateDrag(Vec2 from, Vec2 to) {
    showFinger(from);
    return sequence(placeAt(from), delay(kDragBeat), moveTo(to, kDragBeat), delay(kDragBeat));
}

void GuideLayer::clear() {
    awaitsTap = false;
    fingerButton->setEnabled(false);
    // Stopped before the veil is removed, because the action started by `pointAt` holds a
    // reference to the hole in it.
    finger->stopAllActions();
    removeFinger();
    removeBackgroundMask();
    if (talkBox) talkBox->removeFromParent();
}

void GuideLayer::explain(std::string_view key, Vec2 position) {
    guideTalk(key, position, anchor::kBottom, true);
    awaitsTap = true;
}

void GuideLayer::pointAt(Vec2 spot) {
    backgroundMask(spot, 1, 1);
    showFinger(spot);
    // Without this the finger is only a picture, as in the chapters that just demonstrate.
    fingerButton->setEnabled(true);
}

void GuideLayer::pointAt(std::string_view widgetName) {
    Widget* widget = findOnScreen(widgetName);
    // A missing widget ends the chapter, so the player is not left behind a veil with nothing to
    // tap.
    if (!widget) return finishChapter();

    // A panel may still be sliding in.
    pointAt(widget->getWorldPosition());
    // The call above has just made the veil, so the tag is sure to find it.
    auto& hole = static_cast<ClippingNode*>(getChildByTag(kVeilTag))->getStencil();
    // Reads the position anew at every tick, so finger and hole follow a moving widget. The `Ref`
    // keeps the widget alive meanwhile.
    finger->run(repeatForever(after(field::kTick, [this, &hole, widget = Ref(widget)] {
        finger->setPosition(widget->getWorldPosition());
        hole.setPosition(finger->getPosition());
    })));
}

// Working the screen below.

Widget* GuideLayer::findOnScreen(std::string_view widgetName) const {
    return findVisible(*getParent(), widgetName);
}

void GuideLayer::press(std::string_view widgetName) {
    // Does nothing if the widget is not there or is hidden.
    if (Widget* widget = findOnScreen(widgetName)) widget->click();
}

void GuideLayer::pressAndLeave(std::string_view widgetName) {
    // Looked up before closing, while the overlay still has its parent, and clicked afterwards, so
    // the click finds the overlay already gone. Only local variables are used after `close`.
    Widget* widget = findOnScreen(widgetName);
    close();
    if (widget) widget->click();
}

}  // namespace peach
