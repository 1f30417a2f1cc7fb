/*
 * Follows one finger from a prop button to the field. A touch on a button sets selectedButton and
 * claims battle().touchBusy; moves shift the icon and update a preview; a release ends the drag
 * and hands point and prop to userProgs. There the prop is checked, paid for through progsSub and
 * set off by applyProp. selectedButton is set only while a drag runs, and the touch handlers rely
 * on that.
 */
#include "battle/props/PropsLayer.h"

#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/Gun.h"
#include "battle/launcher/GunLayer.h"
#include "battle/props/PropEffects.h"
#include "battle/props/PropRules.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/state/Scoring.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/ImageView.h"

namespace peach {
namespace {

using enum Enum_PropsName;

namespace z {
constexpr int kDragIcon = 100;
constexpr int kLauncherMark = 10;
constexpr int kFenceMark = 10'000'001;
}  // namespace z

constexpr Size kFenceMarkSize{130, 100};

void discard(Ref<Node>& node) {
    // Empties the member before the node is removed; the reference taken out of it keeps the node
    // alive until the call is done.
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

/// The first gap in the fence, or else its weakest section.
int findNeediestSection() {
    for (int section = 0; section < field::kFenceSections; ++section) {
        if (!battle().findFence(section)) return section;
    }
    // Reached only when each section has a fence, so the list is not empty.
    return (*std::ranges::min_element(battle().fences, {}, &Fence::getHp))->getIndex();
}

/// The tutorial's chapters on the props come in the props' own order.
Enum_GuideState chapterOf(Enum_PropsName prop) {
    return static_cast<Enum_GuideState>(toInt(Enum_GuideState::SkyFire) + toInt(prop) - toInt(SkyFire));
}

void offerMammon(GameScene& scene) {
    scene.pauseGame();
    // Both answers resume the game that was paused above; the accepting one does so before it
    // opens the payment.
    const auto accept = [&scene] {
        scene.resumeGame();
        scene.pay(Enum_PayName::Mammon);
    };
    scene.createInfoBox(Tool::readXmlString("fonts/info.xml", "buyMammon"), accept, true,
                        [&scene] { scene.resumeGame(); });
}

void recordUse(Enum_PropsName prop) {
    Notifications::post(PropsLayer::kSpentNotice);
    // progsSub has already reduced the stock or the purse, so the new figures are saved here and
    // shown below.
    GameDateManager::getInstance().setMoneyAndProps(battle().userInfo);
    // A prop numbered 7 would be reported as 70002.
    BaseLayer::analyticsEvent(toInt(prop) * 10000 + 2);
    battle().gameIconLayer->initInfo();
}

}  // namespace

void PropsLayer::init() {
    // A cancelled touch counts as a release too, and can therefore use the prop.
    const auto release = [this](const Touch& touch) { onTouchEnded(touch.location); };
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                     .ended = release,
                     .cancelled = release});
}

/// A paused layer would not hear the finger lift, so the prop goes back.
void PropsLayer::pauseGame() {
    BaseLayer::pauseGame();
    if (selectedButton) endDrag();
}

// Dragging.

bool PropsLayer::onTouchBegan(Vec2 point) {
    if (battle().touchBusy || battle().gun->isTied()) return false;
    selectedButton = battle().gameIconLayer->findPropButtonAt(point);
    if (!selectedButton) return false;

    const Enum_PropsName prop = getSelectedProp();
    if (isSoldInBattle(prop)) {
        playSound(Sfx::ButtonOpen);
        if (routes().haveGuide(chapterOf(prop))) routes().openGuide(*battle().gameScene);
    }
    battle().gameIconLayer->selsectProps(true, *selectedButton);
    dragIcon = make<Sprite>(GetRandomGoods::getPropsFile(prop));
    battle().gunLayer->addChildAt(selectedButton->getWorldPosition(), dragIcon.get(), z::kDragIcon);
    battle().touchBusy = true;
    return true;
}

void PropsLayer::onTouchMoved(Vec2 point) {
    // The drag may have ended under the finger, through pauseGame.
    if (!selectedButton) return;
    dragIcon->setPosition(point);
    progsMove(point);
}

void PropsLayer::onTouchEnded(Vec2 point) {
    if (!selectedButton) return;
    // Read first, because endDrag clears selectedButton. The drag ends before the prop is used, so
    // no icon or preview is left when userProgs opens an offer.
    const Enum_PropsName prop = getSelectedProp();
    endDrag();
    userProgs(point, prop);
}

void PropsLayer::endDrag() {
    battle().gameIconLayer->selsectProps(false, *std::exchange(selectedButton, nullptr));
    for (Ref<Node>* shown : {&dragIcon, &aimPreview, &zonePreview, &fenceMark}) discard(*shown);
    battle().touchBusy = false;
}

Enum_PropsName PropsLayer::getSelectedProp() const {
    return selectedButton->getTagAs<Enum_PropsName>();
}

// Previews.

void PropsLayer::progsMove(Vec2 point) {
    const Enum_PropsName prop = getSelectedProp();
    const bool acts = isInDropZone(prop, point);
    switch (prop) {
        case SkyFire: aimSkyFire(point); break;
        case IceBarrier:
            showZone(acts, "FruitUI/game/iceBarrier.png", {field::kCentreX, point.y}, anchor::kCentre);
            break;
        case IceSnow: showZone(acts, "FruitUI/game/iceSnow.png", {}, anchor::kBottomLeft); break;
        case Repair: markFence(point); break;
        case MonkeyAngry: markLauncher(); break;
        default: showZone(acts, "FruitUI/game/heroSkillBorder.png", {0, field::kFenceLine}, anchor::kBottomLeft);
    }
}

void PropsLayer::showZone(bool shown, std::string_view picture, Vec2 position, Vec2 anchorPoint) {
    if (!shown) return discard(zonePreview);
    // Made when the finger enters the zone and then only moved. The prop cannot change during a
    // drag, so the picture need not either.
    if (!zonePreview) zonePreview = getParent()->addChild(make<Sprite>(picture));
    zonePreview->setAnchor(anchorPoint);
    zonePreview->setPosition(position);
}

void PropsLayer::aimSkyFire(Vec2 point) {
    if (!isInDropZone(SkyFire, point)) return discard(aimPreview);
    if (!aimPreview) aimPreview = getParent()->addChild(make<Armature>("skillAnimation", "skyFireAim"));
    aimPreview->setScale(0.5f);
    aimPreview->setPosition(point);
}

void PropsLayer::markFence(Vec2 point) {
    if (!fenceMark) {
        fenceMark = getParent()->addChild(make<ImageView>("FruitUI/game/repair.png"), z::kFenceMark);
        fenceMark->setSize(kFenceMarkSize);
    }
    // Outside the drop zone the mark points to the section most in need; inside, it follows the
    // finger. The zone test also guarantees that the column exists.
    const int section = isInDropZone(Repair, point) ? *field::fenceColumn(point.x) : findNeediestSection();
    fenceMark->setPosition(field::fencePlace(section));
}

void PropsLayer::markLauncher() {
    // Once made, the sprite stays on the gun until endDrag, wherever the finger goes.
    if (zonePreview) return;
    zonePreview = battle().gun->addChild(make<Sprite>("FruitUI/game/monkeyAngry.png"), z::kLauncherMark);
    zonePreview->setScale(0.8f);
}

// Using and paying.

void PropsLayer::userProgs(Vec2 point, Enum_PropsName prop) {
    // Asks about stock and money before the place, so a player who has neither gets the offer
    // wherever the finger lifts. Nothing is spent yet.
    if (!progsSub(prop, false) || !isInDropZone(prop, point)) return;
    if (prop == SkyFire && findSkyFireTargets(point).empty()) {
        // The exchange clears the flag, so the hint is not repeated on the next miss. The sky fire
        // is not spent.
        if (std::exchange(battle().skyFireHint, false)) {
            battle().gameScene->showToast(Tool::readXmlString("fonts/info.xml", "skyFireInfo"));
        }
        return;
    }

    // Spent only now that nothing can turn the prop away. The same test passed above, so the
    // result is not needed.
    progsSub(prop, true);
    battle().gameInfo.propScore += score::kPerProp;
    battle().customTaskChange(Enum_CustomTask::UseProp, toInt(prop), 1);
    playSound(soundOf(prop));
    applyProp(prop, point, *this);
}

bool PropsLayer::progsSub(Enum_PropsName prop, bool consume) {
    S_UserInfo& player = battle().userInfo;
    const PropPrice price = priceOf(prop);
    int& stock = player.props[prop].count;
    int& purse = price.currency == Copper ? player.copper : player.gold;

    // Must come before the price test: the Mammon's price is 0, so with an empty stock it would
    // otherwise pass as affordable.
    if (stock <= 0 && prop == Mammon) {
        offerMammon(*battle().gameScene);
        return false;
    }
    if (stock <= 0 && purse < price.amount) {
        battle().gameScene->pay(price.getRemedy());
        return false;
    }
    if (!consume) return true;

    // Stock goes first, and money only when there is none. With no sky fire left and 700 copper,
    // the price of 688 leaves 12; with 600 copper the offer above would have opened instead.
    if (stock > 0) {
        --stock;
    } else {
        purse -= price.amount;
    }
    recordUse(prop);
    return true;
}

}  // namespace peach
