// The profile popup's picker of heads.

#include <algorithm>

#include "foundation/data/GameDateManager.h"
#include "foundation/ui/BaseScene.h"
#include "meta/offers/VipInfoLayer.h"
#include "meta/profile/PlayerInfoLayer.h"
#include "platform/widgets/ScrollView.h"

namespace peach {
namespace {

constexpr int kVipOfferZ = 10;
// Hero numbers up to this one are fruits, and those above it, up to kHeroCount, are the VIP heads.
constexpr int kFruitHeads = toInt(Enum_FruitName::Pineapple);
constexpr std::string_view kUnknownHead = "FruitUI/handbook/icon.png";

constexpr float kListTravel = 240;
constexpr float kKnobTop = 280;
constexpr float kKnobTravel = 260;

// Several kinds may share a handbook entry, and one of them seen is enough. A kind that is listed
// but not marked as seen doesn't count.
bool hasMet(const S_UserInfo& user, int handbookEntry) {
    return std::ranges::any_of(user.seenMonsters, [=](const auto& entry) {
        const auto& [kind, isSeen] = entry;
        return isSeen && GameDateManager::getMonsterDate(kind).handbookId == handbookEntry;
    });
}

}  // namespace

void PlayerInfoLayer::setUpPicker() {
    for (const Enum_FruitName fruit : kFruits) {
        setUpHead("heroIcon" + std::to_string(toInt(fruit)), avatars::kHeroBase, toInt(fruit),
                  userInfo->fruits[fruit].unlocked, &PlayerInfoLayer::heroIconEvent);
    }
    // The VIP heads carry on the hero numbers while their widgets count from 1, so hero
    // kFruitHeads + 1 sits in vipIcon1. They are set up as available to everyone, and vipIconEvent
    // checks the status on the click.
    for (int hero = kFruitHeads + 1; hero <= avatars::kHeroCount; ++hero) {
        setUpHead("vipIcon" + std::to_string(hero - kFruitHeads), avatars::kHeroBase, hero, true,
                  &PlayerInfoLayer::vipIconEvent);
    }
    for (int entry = 1; entry <= avatars::kMonsterCount; ++entry) {
        setUpHead("monsterIcon" + std::to_string(entry), avatars::kMonsterBase, entry, hasMet(*userInfo, entry),
                  &PlayerInfoLayer::monsterIconEvent);
    }

    selectIconBG->find("scrollBar")->onTouch(this, &PlayerInfoLayer::scrollViewEvent);
    iconScroll = selectIconBG->find<ScrollView>("iconScroll");
    iconScroll->onScroll([this] { scrollViewCallback(); });
    // Called once by hand, so that the bar matches the list before the first scroll.
    scrollViewCallback();
}

void PlayerInfoLayer::setUpHead(const std::string& widget, int base, int number, bool isAvailable,
                                void (PlayerInfoLayer::*pick)(Widget&)) {
    auto* head = selectIconBG->find<ImageView>(widget);
    // The tag holds the number without its base, which the click handlers add back. The map is
    // keyed by the full sum, the form in which userInfo->avatar is stored and compared.
    head->setTag(number);
    head->setPicture(isAvailable ? avatars::picture(base + number) : kUnknownHead);
    head->setTouchEnabled(isAvailable);
    head->onClick(this, pick);
    headsByAvatar[base + number] = head;
}

void PlayerInfoLayer::changeIconEvent() {
    playerInfoBG->setVisible(false);
    selectIconBG->setVisible(true);
    refreshSelectFrame();
}

void PlayerInfoLayer::heroIconEvent(Widget& head) {
    setHeadID(avatars::kHeroBase + head.getTag());
}

void PlayerInfoLayer::monsterIconEvent(Widget& head) {
    setHeadID(avatars::kMonsterBase + head.getTag());
}

void PlayerInfoLayer::vipIconEvent(Widget& head) {
    // A VIP picks the head like any other hero. For others the click only opens the offer, and
    // after buying they have to click the head again to choose it.
    if (userInfo->vip) return heroIconEvent(head);

    addChild(make<VipInfoLayer>(), kVipOfferZ)->initInfo(*userInfo, [this] {
        refreshHeadIcon();
        if (auto* menu = dynamic_cast<BaseScene*>(getParent())) {
            menu->changeEffect(Enum_PropsName::Gold, VipInfoLayer::kGold);
        }
    });
}

void PlayerInfoLayer::setHeadID(int avatar) {
    // Changes the record in memory only; returnEnvet saves it when the popup closes.
    userInfo->avatar = avatar;
    refreshSelectFrame();
}

void PlayerInfoLayer::refreshSelectFrame() {
    for (const auto& [avatar, head] : headsByAvatar) head->find("selectFrame")->setVisible(avatar == userInfo->avatar);
}

void PlayerInfoLayer::scrollViewEvent(Widget& knob, TouchPhase phase) {
    if (phase != TouchPhase::Moved) return;
    const float fingerY = knob.getParent()->fromWorld(knob.getTouch().location).y;
    // A finger at height 280 gives 0 per cent, at 150 it gives 130 / 260 = 50, and at 20 it gives
    // 100. The clamp holds the ends when the finger slides beyond them.
    iconScroll->jumpToPercent(100 * std::clamp((kKnobTop - fingerY) / kKnobTravel, 0.f, 1.f));
}

void PlayerInfoLayer::scrollViewCallback() {
    // The reverse of scrollViewEvent: an inner Y of -240 gives 0, -120 gives 0.5 and 0 gives 1. At
    // 0.5 the knob stands at 280 - 130 = 150. The clamp keeps it on its track if the list is
    // pulled past an end.
    const float scrolled = std::clamp(1 + iconScroll->getInnerY() / kListTravel, 0.f, 1.f);
    selectIconBG->find("scrollBorder")->setScaleY(scrolled);
    selectIconBG->find("scrollBar")->setY(kKnobTop - kKnobTravel * scrolled);
}

}  // namespace peach
