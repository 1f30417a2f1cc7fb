/*
 * Spreads the start of the game over the loading count: the profile, the login, the building of
 * the title screen and the switch to it. The order matters, as logIn sends the userInfo that
 * loadProfile has filled.
 */
#include "foundation/app/StratLoadingScene.h"

#include "foundation/app/StartScene.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/NewDay.h"

namespace peach {
namespace {

constexpr int kProfileStep = 10;
constexpr int kLoginStep = 25;
constexpr int kTitleStep = 90;

constexpr int kFreeTrials = 1;
constexpr int kFreeTrialsForVip = 3;
constexpr int kFirstTrialPrice = 2;

}  // namespace

Scene* StratLoadingScene::createScene() {
    return wrapInScene(make<StratLoadingScene>());
}

void StratLoadingScene::loading() {
    // A step runs only when the count equals its number, so the count must not jump over one.
    switch (loadingCount) {
        case kProfileStep: loadProfile(); break;
        case kLoginStep: logIn(); break;
        case kTitleStep: nextScene = StartScene::createScene(); break;
        case kLastStep: enterNextScene(); break;
        default: break;
    }
    BaseLoadingLayer::loading();
}

void StratLoadingScene::loadProfile() {
    auto& profile = GameDateManager::getInstance();
    userInfo = profile.getUserInfo();
    // On the same day the saved trials and price stand.
    if (!isNewDay(userInfo, GetRandomGoods::getSystemTime())) return;

    userInfo.freeTrialTimes = userInfo.vip ? kFreeTrialsForVip : kFreeTrials;
    userInfo.trialPrice = kFirstTrialPrice;
    // Saved at once, or the day's reset would live only in this scene's copy.
    profile.setUserInfo(userInfo);
}

void StratLoadingScene::logIn() {
    // A true result here selects the plain login, whatever the getter's name suggests.
    const bool isKnown = GameDateManager::getInstance().getIfFirstLink();
    sendBegin(isKnown ? SocketComm::Login : SocketComm::FirstLink, userInfo);
}

}  // namespace peach
