/*
 * Shows the login streak, pays the day's reward and presents what was gained. `init` loads the
 * panel, `initInfo` counts the login and draws the cards, and a receive button leads to
 * `receiveAnimation`, which swaps the panel for the gains and a confirm button. The profile is
 * held by pointer and changed in place, so it must outlive the layer.
 */
#include "meta/mainmenu/DailyRewardLayer.h"

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/NewDay.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/BaseScene.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/offers/VipInfoLayer.h"
#include "platform/animation/Animations.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr int kVipOfferZ = 10;
// The VIP card is numbered directly after the last day of the streak, so `highlightCard` finds it
// under the same `day_` names.
constexpr int kVipCard = streak::kLongest + 1;
constexpr std::string_view kLitCard = "FruitUI/dailyReward/card_1b.png";
constexpr std::string_view kLitLastCard = "FruitUI/dailyReward/card_2b.png";

constexpr Vec2 kBannerPlace{240, 600};
constexpr Vec2 kCopperPlace{190, 450};
constexpr Vec2 kGoldPlace{190, 400};
constexpr Vec2 kConfirmPlace{240, 250};
constexpr Vec2 kAmountOffset{24, 0};
constexpr Size kAmountGlyph{26, 26};
constexpr float kGoldDelay = 2;

}  // namespace

// Gives 1 if a new day has begun for the stored profile and 0 otherwise, not the number of a day.
int DailyRewardLayer::getLastLoginDay() {
    return isNewDay(GameDateManager::getInstance().getUserInfo(), GetRandomGoods::getSystemTime()) ? 1 : 0;
}

void DailyRewardLayer::init() {
    addChild(make<ShieldLayer>());
    Animations::getInstance().load("animation/congratulationsAnimation/congratulationsAnimation");
    Animations::getInstance().load("propsAnimation/propsAnimation");
    panel = addChild(loadLayout("FruitUI/dailyReward.json"))->find("Panel_18");
    panel->find("normalReceive")->onClick(this, &DailyRewardLayer::touchNormalReceive);
    panel->find("vipReceive")->onClick(this, &DailyRewardLayer::touchVipReceive);
}

void DailyRewardLayer::initInfo(S_UserInfo* user) {
    userInfo = user;
    // Must come before `showStreak`, which reads `loginDays`.
    streak::countLogin(*user, GetRandomGoods::getSystemTime());
    showStreak();
}

void DailyRewardLayer::showStreak() {
    for (int day = 1; day <= streak::kLongest; ++day) {
        // On day 3 the cards 1 and 2 are marked as received and card 3 is lit.
        panel->find(Tool::formatString("day_%d/alreadyGet", day))->setVisible(day < userInfo->loginDays);
        if (day == userInfo->loginDays) highlightCard(day, day == streak::kLongest ? kLitLastCard : kLitCard);
    }
    // A VIP player gets a single button: the VIP one moves to the middle and the normal one is
    // hidden.
    if (!userInfo->vip) return;

    highlightCard(kVipCard, kLitCard);
    panel->find("vipReceive")->setX(screen::kCentre.x);
    panel->find("normalReceive")->setVisible(false);
}

void DailyRewardLayer::highlightCard(int card, std::string_view picture) {
    auto* face = panel->find<ImageView>(Tool::formatString("day_%d", card));
    face->setPicture(picture);
    face->find("nowGet")->setVisible(true);
}

void DailyRewardLayer::touchNormalReceive() {
    receiveAnimation(streak::rewardOf(userInfo->loginDays, false));
}

void DailyRewardLayer::touchVipReceive() {
    if (userInfo->vip) return receiveAnimation(streak::rewardOf(userInfo->loginDays, true));

    // Today is counted already: counting it again would break the streak.
    playSound(Sfx::ButtonOpen);
    // The callback draws the cards again after the offer. If the player is VIP by then, the next
    // tap on this button pays the VIP reward.
    addChild(make<VipInfoLayer>(), kVipOfferZ)->initInfo(*userInfo, [this] { showStreak(); });
}

void DailyRewardLayer::receiveAnimation(streak::Reward reward) {
    // With the panel go both receive buttons, so the reward cannot be claimed a second time from
    // this layer. `panel` is null from here on, and nothing that runs later may use it.
    panel->removeFromParent();
    panel = nullptr;
    addTo(userInfo->copper, reward.copper);
    addTo(userInfo->gold, reward.gold);
    // The profile is handed over as soon as the sums are added, so the reward does not depend on
    // the player tapping confirm.
    GameDateManager::getInstance().setUserInfo(*userInfo);

    addArmatureAt(kBannerPlace, make<Armature>("congratulationsAnimation", "congratulation"), this);
    showGain(Enum_PropsName::Copper, reward.copper);
    // Copper is shown for every reward, gold only when there is some.
    if (reward.gold > 0) showGain(Enum_PropsName::Gold, reward.gold);

    auto* confirm = addChildAt(kConfirmPlace, make<Button>("FruitUI/background/confirm.png"));
    confirm->setName("confirm");
    confirm->onClick(this, &DailyRewardLayer::touchReturn);
}

void DailyRewardLayer::showGain(Enum_PropsName currency, int amount) {
    // If the parent is not a `BaseScene` the cast gives null, and only this layer's own icon and
    // amount are shown.
    if (auto* screen = dynamic_cast<BaseScene*>(getParent())) screen->changeEffect(currency, amount);

    const bool isGold = currency == Enum_PropsName::Gold;
    Armature* icon = addArmatureAt(isGold ? kGoldPlace : kCopperPlace,
                                   make<Armature>("propsAnimation", isGold ? "gold" : "copper"), this);
    // Lets the amount, which is a child of the icon, fade in with it. Copper starts at once and
    // gold after two seconds, so the two appear one after the other.
    icon->setCascadeOpacity(true);
    icon->setOpacity(0);
    icon->run(sequence(delay(isGold ? kGoldDelay : 0), fadeIn(1)));

    auto* label = make<DigitLabel>(Tool::formatString(":%d", amount), "FruitUI/number_7.png", kAmountGlyph);
    icon->addChildAt(kAmountOffset, label)->setAnchor(anchor::kLeft);
}

void DailyRewardLayer::touchReturn() {
    freeMemory();
    removeFromParent();
}

}  // namespace peach
