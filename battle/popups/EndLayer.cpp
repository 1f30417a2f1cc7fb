/*
 * Turns a finished battle into a score, stars and a changed profile, then chooses between the lost
 * panel, a submission to the server and a panel shown offline. Scoring and saving come first, so
 * whatever the server answers works on a profile that already holds the result. Campaign and timed
 * games share this path, and `timedMode` picks the branch at nearly every step. In timed mode a
 * reply can also prepare a rank-rise layer, which waits unseen until the panel's counting is over.
 */
#include "battle/popups/EndLayer.h"

#include "battle/field/BaseAttackBarrier.h"
#include "battle/field/Fence.h"
#include "battle/field/Field.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/popups/Celebration.h"
#include "battle/popups/RankingRiseLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "battle/state/Results.h"
#include "foundation/data/Amounts.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShowTipsLayer.h"
#include "meta/leaderboards/PvpListLayer.h"
#include "platform/widgets/Text.h"

namespace peach {
namespace {

/// The server's rank for a player whom it does not list.
constexpr int kUnlistedRank = 9999;
// Lower than any real rank, so the comparison in `checkRankRise` cannot find a rise while the old
// rank is unknown.
constexpr int kUnknownRank = -1;

GameDateManager& gameData() {
    return GameDateManager::getInstance();
}

/// Settles the tasks that can only be judged when the battle is over.
void closeTasks(GamingDate& state) {
    using enum Enum_CustomTask;
    for (const BaseAttackBarrier* barrier : state.attackBarriers) {
        // Other barriers have no say in this task, and without a TangSeng on the field its state
        // is left as it was.
        if (barrier->getKind() != BaseAttackBarrier::Kind::TangSeng) continue;
        state.customTaskChange(TangSengFullHp, barrier->getHp() == barrier->getMaxHp(), 0);
    }
    const auto isWhole = [](const Fence* section) { return section->getHp() >= section->getMaxHp(); };
    // One damaged section is enough to miss the goal: the count of whole sections must equal the
    // number of sections in the fence.
    state.customTaskChange(FenceFullHp, std::ranges::count_if(state.fences, isWhole) == field::kFenceSections, 1);
    state.customTaskChange(ComboMiss, 1, 0);
    state.customTaskChange(KillAllMonster, state.gameInfo.isWin, 1);
    state.customTaskChange(UnuseFruit, 1, 0);
}

}  // namespace

void EndLayer::createResult(bool isTimed, S_GameInfo& result, S_UserInfo& player) {
    timedMode = isTimed;
    gameInfo = &result;
    userInfo = &player;
    copper = result.copper;
    gold = result.gold;
    // This must run before `saveUserInfo`, which records the score and stars worked out here, and
    // it also keeps the old best before that record is made.
    calcGameScore();
    saveUserInfo();

    if (!timedMode) (result.isWin ? analyticsFinishLevel : analyticsFailLevel)(player.currentCustom);
    // A timed game counts as a triumph when its clock has run down to zero, whatever `isWin` says.
    // A campaign battle goes by `isWin` alone.
    playEndMusic(timedMode ? battle().gameIconLayer->getSecondsLeft() == 0 : result.isWin);

    // A lost campaign level is not submitted. A timed game goes on to the server or the offline
    // panel however it ended.
    if (!timedMode && !result.isWin) {
        initLostLayer(Entrance::AtOnce);
    } else if (gameData().getLinkState()) {
        commitScore(true);
    } else {
        showSubmittedPanel();
    }
}

void EndLayer::calcGameScore() {
    closeTasks(battle());
    const float bonusCount = userInfo->bonusCount(Enum_Bonuses::Score);
    const Tally tally = timedMode ? tallyTimedGame(*gameInfo, bonusCount, battle().monsterLayer->getWaveLevel())
                                  : tallyLevel(*gameInfo, bonusCount);
    score = tally.score;
    maxScore = tally.maxScore;

    if (timedMode) {
        oldBest = userInfo->bestPvpScore;
        // Matching the old best is not a record: with a best of 5000, a score of 5000 leaves this
        // false and 5001 sets it.
        newRecord = score > oldBest;
        gameData().setPvpLimitScore(maxScore);
        gameData().setPvpScore(score);
    } else {
        oldBest = levelBest();
        stars = countStars(*gameInfo);
        // Clears what an earlier level left behind; `saveUserInfo` sets it again if this one was
        // won.
        gameData().setReturnPower(0);
    }
}

void EndLayer::saveUserInfo() {
    if (gameInfo->isWin) {
        // The power earned depends on the stars held before this win, so it is worked out ahead of
        // `recordWin`, which is given the new ones.
        const int power = powerForStars(userInfo->custom(userInfo->currentCustom).stars, stars);
        addTo(userInfo->power, power);
        userInfo->powerTime = GetRandomGoods::getSystemSecond();
        gameData().setReturnPower(power);
        gameData().setLockCustom(recordWin(*userInfo, score, stars));
    }
    // Runs after a loss too, so other changes the battle made to the profile are handed over as
    // well.
    gameData().setUserInfo(*userInfo);
}

// A reference into the profile itself, so that assigning to it, as the failure paths below do,
// changes the stored best.
int& EndLayer::levelBest() const {
    return userInfo->customs[userInfo->currentCustom].bestScore;
}

// The timed mode's panel.

void EndLayer::showSubmittedPanel() {
    timedMode ? initPvpLayer() : initWinLayer();
}

void EndLayer::initPvpLayer() {
    initResultLayer("rankLostLayer", "light_1", {240, 580}, Entrance::AtOnce, [this] { addScore(); });
    // Hidden until the score has been counted; `onScoreCounted` slams it in if the record was
    // broken.
    resultPanel->find("record")->setVisible(false);
    initBreakdown();
}

/// The sheet that says what the score is made of. A button opens it, and a touch anywhere puts it away.
void EndLayer::initBreakdown() {
    Widget* breakdown = resultPanel->find("menuBackground");
    breakdown->setVisible(false);
    const std::pair<std::string_view, int> lines[] = {
        {"monsterScore", gameInfo->baseScore},
        {"fruitScore", gameInfo->fruitScore},
        {"comboScore", gameInfo->comboScore},
        {"propsScore", gameInfo->propScore},
        {"bonusesScore", static_cast<int>(userInfo->bonusCount(Enum_Bonuses::Score))},
        {"vipScore", userInfo->vip ? kVipScorePercent : 0},
    };
    for (const auto& [line, amount] : lines) breakdown->find<Text>(line)->setText(std::to_string(amount));

    breakdown->onClick([](Widget& sheet) { sheet.setVisible(false); });
    resultPanel->find("menu")->onClick([breakdown] { breakdown->setVisible(true); });
}

// A campaign panel goes on to its stars. The timed panel has none, so it shows a broken record, if
// there is one, and passes straight to the copper.
void EndLayer::onScoreCounted() {
    if (!timedMode) return BaseResultLayer::onScoreCounted();
    if (newRecord) {
        slamIn(*resultPanel->find("record"));
        playSound(Sfx::NewRecord);
    }
    addCopper();
}

void EndLayer::onGoldCounted() {
    actionEnd();
    if (timedMode && routes().haveGuide(Enum_GuideState::PvpGuide)) routes().openGuide(*this);
    // The rise waits for the end of the count so that it does not cover the running numbers. The
    // exchange lets it start only once, and the weak pointer and the parent check guard against a
    // layer that has gone in the meantime.
    if (std::exchange(risePending, false) && riseLayer && riseLayer->getParent()) riseLayer->startAnimation();
}

// The server.

SocketComm EndLayer::getRequest() const {
    if (!timedMode) return SocketComm::LevelScore;
    // `onAccepted` reads the same flag to tell the two replies apart, so it must not change
    // between the request and its reply.
    return showPanelOnReply ? SocketComm::PvpScore : SocketComm::PvpList;
}

void EndLayer::onAccepted(const Json& data) {
    if (!timedMode) return BaseResultLayer::onAccepted(data);

    userInfo->titleIndex = GetRandomGoods::getNameIndex(data["lastrank"].asInt());
    if (showPanelOnReply) {
        initPvpLayer();
        checkRankRise(data);
    } else {
        auto* leaderboard = addChild(make<PvpListLayer>(), kLeaderboardZ);
        leaderboard->initPvpList(data, *userInfo);
        leaderboard->setStartVisible(false);
    }
}

void EndLayer::checkRankRise(const Json& data) {
    const int rank = data["rank"].asInt();
    // Lower is better: going from 50 to 30 is a rise. Old ranks above 9999 are treated as 9999, so
    // moving from 12000 to 9999 is none, and neither is a rank of 0 or less.
    const bool hasRisen = rank >= 1 && rank < std::min(userInfo->pvpRank, kUnlistedRank);
    if (!hasRisen || gameData().getGuideInfo().kind != Enum_GuideState::None) return;

    risePending = true;
    riseLayer = addChild(make<RankingRiseLayer>());
    // The layer gets the old rank while the profile is left with the unknown one, so a further
    // reply shows no second rise until a real rank has been stored again.
    riseLayer->initRise(data, oldBest, std::exchange(userInfo->pvpRank, kUnknownRank), *userInfo);
}

void EndLayer::onFailed(SocketResultList result) {
    if (result != SocketResultList::Refused1005) return BaseResultLayer::onFailed(result);

    // The refused score must not stay as the level's best, so the value from before the battle is
    // put back. The other failures are left to the base class.
    if (!timedMode) levelBest() = oldBest;
    addChild(make<ShowTipsLayer>(), kDialogZ)->showNetErr(NET_STATE::ServerRejected, [this] {
        if (showPanelOnReply) showSubmittedPanel();
    });
}

void EndLayer::onSubmissionDropped() {
    // A best score that this level cannot yield would be refused for ever.
    if (!timedMode && levelBest() > maxScore) levelBest() = 0;
    showSubmittedPanel();
}

// The ways out.

void EndLayer::restartEvent(Widget& button) {
    gameData().setReturnPower(0);
    leaveFor(Enum_Jump_Scene::SelectFruit, button);
}

void EndLayer::returnEvent(Widget& button) {
    leaveFor(timedMode ? Enum_Jump_Scene::MainMenu : Enum_Jump_Scene::LevelMap, button);
}

void EndLayer::freeLevel() {
    battle().gameScene->freeMemory();
}

}  // namespace peach
