/*
 * Settles a finished mini-game. A loss is reported and shown, and changes nothing in the profile.
 * A win rolls its reward, works out the score and the fruit's level, saves, and only then commits
 * or shows the result. Once the gold is counted, a win opens the reward box before endAction,
 * while a loss goes straight there.
 */
#include "special/common/SpecialEndLayer.h"

#include "battle/state/Results.h"
#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/Widget.h"
#include "special/common/SpecialScene.h"

namespace peach {
namespace {

constexpr int kLastSilverLevel = special_level::kWhackAMole;
constexpr int kRewardPanelZ = 50;
constexpr float kRewardPanelDelay = 1;

/// Counted from 1.
int placeAmongMiniGames(int level) {
    // Counts the levels that are not above this one, so the order of the list does not matter. If
    // the list were 5, 9 and 12, level 9 would give 2.
    return static_cast<int>(std::ranges::count_if(special_level::kAll, [level](int other) { return other <= level; }));
}

}  // namespace

void SpecialEndLayer::createResult(const S_GameInfo& result, S_UserInfo* player) {
    userInfo = player;
    gameInfo = result;
    copper = result.copper;
    gold = result.gold;

    playEndMusic(isWin());
    if (!isWin()) {
        analyticsFailLevel(player->currentCustom);
        return initLostLayer();
    }

    analyticsFinishLevel(player->currentCustom);
    rollReward();
    // Has to run before saveUserInfo: it compares the fruit's old level, which the save then
    // overwrites.
    calcGameScore();
    saveUserInfo();
    if (GameDateManager::getInstance().getLinkState()) {
        commitScore(true);
    } else {
        initWinLayer();
    }
}

void SpecialEndLayer::rollReward() {
    // The level named by kLastSilverLevel still gives silver; gold starts with the next one.
    prize.boxSize = userInfo->currentCustom <= kLastSilverLevel ? Enum_DropType::Silver : Enum_DropType::Gold;
    const Enum_PropsName reward = GetRandomGoods::randomGetReward(prize.boxSize, userInfo->vip);
    prize.rewardIcon = GetRandomGoods::getPropsFile(reward);
    prize.rewardAmount = GetRandomGoods::getRewardNum(prize.boxSize, reward, *userInfo);
}

void SpecialEndLayer::calcGameScore() {
    score = withScoreBonuses(gameInfo.baseScore, gameInfo.isVip, userInfo->bonusCount(Enum_Bonuses::Score));
    stars = kMaxStars;
    prize.fruit = userInfo->trialFruit;
    prize.starIndex = placeAmongMiniGames(userInfo->currentCustom);
    // With a starIndex of 2, a fruit at level 1 is raised to 2, while one at 2 or 3 stays as it
    // is. Winning an earlier game again therefore never lowers a fruit.
    prize.fruitRaised = userInfo->fruits[prize.fruit].level < prize.starIndex;
}

void SpecialEndLayer::saveUserInfo() {
    if (prize.fruitRaised) userInfo->fruits[prize.fruit].level = prize.starIndex;
    const bool wasFurthest = recordWin(*userInfo, score, stars);
    if (wasFurthest) addTo(userInfo->freeTrialTimes, 1);

    auto& data = GameDateManager::getInstance();
    data.setLockCustom(wasFurthest);
    // Comes last, so that the profile handed over already holds the raised fruit, the recorded win
    // and the added free trial.
    data.setUserInfo(*userInfo);
}

BaseResultLayer::VipCorner SpecialEndLayer::vipCorner() const {
    // A little below the badge and smaller than in a battle; the press and the release shrink it further.
    return {.place = {130, 355}, .restScale = 0.6f, .pressedScale = 0.51f, .releasedScale = 0.5f};
}

void SpecialEndLayer::onGoldCounted() {
    if (isWin()) {
        run(after(kRewardPanelDelay, [this] { showSpecialLayer(); }));
    } else {
        endAction();
    }
}

void SpecialEndLayer::showSpecialLayer() {
    // The panel calls endAction when it closes, so the buttons are not arranged until the player
    // has seen the prize.
    addChild(make<RewardBoxPanel>(prize, [this] { endAction(); }), kRewardPanelZ);
}

void SpecialEndLayer::endAction() {
    actionEnd();

    // A mini-game has no use for the ranking button, so the other two close ranks about the middle.
    Widget* ranking = resultPanel->find("rankListBtn");
    ranking->setVisible(false);
    // Half the gap between ranking and restart. With return at 100, restart at 200 and ranking at
    // 300 the shift is 50, and the two end at 150 and 250, still centred on 200.
    const float shift = (ranking->getX() - resultPanel->find("restartBtn")->getX()) / 2;
    for (Widget* button : {resultPanel->find("restartBtn"), resultPanel->find("returnBtn")}) {
        button->setX(button->getX() + shift);
    }
}

void SpecialEndLayer::freeLevel() {
    Notifications::post(SpecialScene::kLeaveNotice, this);
}

}  // namespace peach
