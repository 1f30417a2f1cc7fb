/*
 * Fills the profile popup with the player's figures and bonuses, switches its pages and keeps the
 * power display up to date. initInfo must come first: it stores the caller's record and the panel
 * pointers, sets up the pages and the picker from them, and starts an update that runs once a
 * second. Changes go straight into that record, and it is saved when the popup closes or is left
 * for the level map. The return button works in two stages, from the picker back to the profile
 * and from there out of the popup.
 */
#include "meta/profile/PlayerInfoLayer.h"

#include <array>

#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "meta/mainmenu/MainScene.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kProfileTab = 1;
constexpr int kStarsPerLevel = 3;
constexpr int kLowestTitle = 8;
constexpr Color kNoBonusColor{143, 143, 143};

struct BonusLabel {
    Enum_Bonuses bonus;
    const char* widget;
    const char* unit;  ///< the strip draws ":" as a per cent sign
};

constexpr auto kBonusLabels = std::to_array<BonusLabel>({
    {Enum_Bonuses::Score, "score", ":"},
    {Enum_Bonuses::Attack, "str", ":"},
    {Enum_Bonuses::Copper, "copper", ":"},
    {Enum_Bonuses::Props, "porps", ":"},
    {Enum_Bonuses::Gold, "gold", ":"},
    {Enum_Bonuses::FenceHp, "hp", ":"},
    {Enum_Bonuses::Recovery, "recovery", ""},
});

/// The stars of the levels before the first one that has none.
int totalStars(const S_UserInfo& user) {
    int stars = 0;
    for (const auto& [level, record] : user.customs) {
        // Levels with 3, 2, 0 and 3 stars give 5, as the walk ends at the third.
        if (record.stars == 0) break;
        addTo(stars, record.stars);
    }
    return stars;
}

}  // namespace

void PlayerInfoLayer::initInfo(S_UserInfo& user) {
    userInfo = &user;
    const Widget* panel = addChild(loadLayout("FruitUI/playerInfo.json"))->find("Panel_104");
    playerInfoBG = panel->find("playerInfoBG");
    profilePage = panel->find("background_1");
    bonusPage = panel->find("background_2");
    selectIconBG = panel->find("selectIconBG");
    for (const char* tab : {"info_1", "info_2"}) panel->find(tab)->onClick(this, &PlayerInfoLayer::changePersonalInfo);
    panel->find("returnBtn")->onClick(this, &PlayerInfoLayer::returnEnvet);

    setUpProfilePage();
    setUpBonusPage();
    setUpPicker();
    setUpNickname();
    refreshHeadIcon();
    checkRecorver();
}

void PlayerInfoLayer::setUpProfilePage() {
    profilePage->find("changeHeadIcon")->onClick(this, &PlayerInfoLayer::changeIconEvent);

    // An index outside 1 to 8 falls back to the lowest title: 3 shows title3.png, while 0 and 9
    // both show title8.png.
    const bool hasTitle = userInfo->titleIndex >= 1 && userInfo->titleIndex <= kLowestTitle;
    profilePage->find<ImageView>("iconTitle")
        ->setPicture(
            Tool::formatString("FruitUI/rankList/title%d.png", hasTitle ? userInfo->titleIndex : kLowestTitle));

    // Also gives the highest possible star count below: 20 levels make 20 * 3 = 60.
    const int levels = static_cast<int>(userInfo->customs.size());
    for (const auto& [label, value] : {std::pair{"curCustom", userInfo->furthestCustom},
                                       {"allCustom", levels},
                                       {"curStarNum", totalStars(*userInfo)},
                                       {"allStarNum", levels * kStarsPerLevel},
                                       {"PKScoreNum", userInfo->bestPvpScore},
                                       {"powerLimit", power::kFull}}) {
        profilePage->find<TextAtlas>(label)->setNumber(value);
    }
}

void PlayerInfoLayer::setUpBonusPage() {
    for (const auto& [bonus, widget, unit] : kBonusLabels) {
        const int count = static_cast<int>(userInfo->bonusCount(bonus));
        auto* label = bonusPage->find<TextAtlas>(widget);
        // A count of 12 becomes "12:" for a percentage, and plain "12" for the recovery bonus,
        // whose unit is empty.
        label->setText(std::to_string(count) + unit);
        label->setColor(count == 0 ? kNoBonusColor : colors::kRed);
    }
    bonusPage->find("normalCustomButton")->onTouch(this, &PlayerInfoLayer::normalCustomEvent);
}

void PlayerInfoLayer::changePersonalInfo(Widget& tab) {
    // Both lines test the same tag, so exactly one of the two pages is visible after a click.
    profilePage->setVisible(tab.getTag() == kProfileTab);
    bonusPage->setVisible(tab.getTag() != kProfileTab);
}

void PlayerInfoLayer::refreshHeadIcon() {
    profilePage->find<ImageView>("icon")->setPicture(avatars::picture(userInfo->avatar));
    profilePage->find("icon/vipIcon")->setVisible(userInfo->vip);
}

void PlayerInfoLayer::checkRecorver() {
    // The direct call shows the power at once instead of a second later. It comes after schedule
    // because it stops the timer again if the power is already full.
    schedule(&PlayerInfoLayer::recorverPower, 1);
    recorverPower();
}

void PlayerInfoLayer::recorverPower() {
    // One reading of the clock serves both the regeneration and the countdown, so the two can't
    // differ.
    const std::int64_t now = GetRandomGoods::getSystemSecond();
    power::regenerate(*userInfo, now);
    // Only the timer ends here; the update below still runs, so the full value gets drawn.
    if (power::isFull(*userInfo)) unschedule(&PlayerInfoLayer::recorverPower);
    updataPower(now);
}

void PlayerInfoLayer::updataPower(std::int64_t now) {
    profilePage->find<TextAtlas>("curPower")->setNumber(userInfo->power);
    showPowerCountdown(*profilePage, power::countdown(*userInfo, now));
}

void PlayerInfoLayer::normalCustomEvent(Widget& button, TouchPhase phase) {
    // The slightest slide is enough, but a mouse clicks without one.
    if (phase != TouchPhase::Moved && phase != TouchPhase::Ended) return;

    // A slide can report Moved many times and then Ended. Turning touch off at the first of them
    // keeps the save and the scene change from being repeated.
    button.setTouchEnabled(false);
    GameDateManager::getInstance().setUserInfo(*userInfo);
    freeMemory();
    playSound(Sfx::ButtonOpen);
    changeScene(GameEndLoadingScene::createScene(Enum_Jump_Scene::LevelMap));
}

void PlayerInfoLayer::returnEnvet() {
    // While the picker is open, this only closes it and shows the chosen head on the profile page.
    // The save waits for the next press.
    if (selectIconBG->isVisible()) {
        Notifications::post(kRefreshCustomStar);
        selectIconBG->setVisible(false);
        playerInfoBG->setVisible(true);
        refreshHeadIcon();
        return;
    }
    // The menu redraws its head from the record that this popup has changed. It is found through
    // the parent, so this has to come before removeFromParent.
    if (auto* menu = dynamic_cast<MainScene*>(getParent())) menu->initInfo();
    freeMemory();
    GameDateManager::getInstance().setUserInfo(*userInfo);
    removeFromParent();
}

}  // namespace peach
