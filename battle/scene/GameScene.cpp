// The battle scene's set-up, its intro, its pauses and its end of life.

#include "battle/scene/GameScene.h"

#include "battle/field/Fence.h"
#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/GunLayer.h"
#include "battle/props/DropProp.h"
#include "battle/scene/Countdown.h"
#include "battle/scene/Depths.h"
#include "battle/scene/Lands.h"
#include "battle/scene/LevelBanner.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/BaseLoadingLayer.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/scene/Notifications.h"

namespace peach {
namespace {

constexpr float kTimedIntroSeconds = 1;

// Pausing covers a single node, so the whole tree below it is walked.
void freeze(Node& node) {
    node.pause();
    for (Node* child : node.getChildren()) freeze(*child);
}

}  // namespace

Scene* GameScene::createScene(GameIconLayer* hud, GunLayer* launcherLayer, MonsterLayer* marchLayer) {
    return make<Scene>(make<GameScene>(hud, launcherLayer, marchLayer));
}

GameScene::GameScene(GameIconLayer* hud, GunLayer* launcherLayer, MonsterLayer* marchLayer)
    : gameIconLayer(hud), gunLayer(launcherLayer), monsterLayer(marchLayer) {}

void GameScene::init() {
    BaseScene::init();
    // Monsters and shots reach the scene through this pointer. The observer added next is taken
    // off again in freeMemory.
    battle().gameScene = this;
    Notifications::observe(this, Fence::kBrokenNotice, [this](Node* fence) { eraseFance(fence); });
    initInfo();
}

void GameScene::initInfo() {
    // A timed battle's land is drawn at random, so it is drawn once here and serves both scenery
    // and music. A second draw could give another land.
    const Land land = battle().isTimed() ? drawLand() : landOf(userInfo.currentCustom);
    background = addChild(make<Sprite>(backgroundOf(land)));
    background->setAnchor(anchor::kBottomLeft);
    if (battle().isTimed()) SoundManager::getInstance().playBackgroundMusic(musicOf(land));

    addChild(monsterLayer, scene_z::kMonsterLayer);
    addChild(gunLayer, scene_z::kGunLayer);
    addChild(gameIconLayer, scene_z::kHud);
}

void GameScene::onEnter() {
    using enum Enum_GuideState;
    // When one of these guides is due, startInfo is not called here, and the countdown and the
    // march wait until it is.
    if (std::ranges::any_of(std::array{PvpGuide, Pear, Pineapple}, routes().haveGuide)) {
        routes().openGuide(*this);
    } else {
        startInfo();
    }
}

void GameScene::startInfo() {
    shield = addChild(make<ShieldLayer>(), scene_z::kIntroShield);
    countdown = addChild(make<Countdown>([this] { startBattle(); }), scene_z::kIntro);
    if (!battle().isTimed()) addChild(make<LevelBanner>(userInfo.currentCustom), scene_z::kIntro);
    // The countdown waits for whatever comes before it: 3.75 seconds of banner in a campaign, 1
    // second in a timed battle.
    countdown->startAfter(battle().isTimed() ? kTimedIntroSeconds : LevelBanner::kSeconds);
}

void GameScene::startBattle() {
    monsterLayer->startMarch();
    shield->removeFromParent();
    if (battle().isTimed()) {
        gameIconLayer->startClock();
    } else {
        SoundManager::getInstance().playBackgroundMusic(musicOf(landOf(userInfo.currentCustom)));
    }
}

void GameScene::eraseFance(Node* fence) {
    std::erase(battle().fences, fence);
}

void GameScene::pauseGame() {
    // Only the first pause reaches the base class, but each one adds a field hold, so that the two
    // counts stay in step.
    if (pauses++ == 0) BaseScene::pauseGame();
    holdField();
}

void GameScene::resumeGame() {
    // A resume without a pause stops here, before it can take away a hold that belongs to an
    // offer.
    if (pauses == 0) return;
    if (--pauses == 0) BaseScene::resumeGame();
    releaseField();
}

// Counts holds from pauses and offers together. With an offer open (1) and a pause on top (2),
// resuming leaves 1, and the layers stay still until the offer closes.
void GameScene::holdField() {
    if (fieldHolds++ > 0) return;
    gameIconLayer->pauseGame();
    monsterLayer->pauseGame();
    gunLayer->pauseGame();
}

void GameScene::releaseField() {
    if (fieldHolds == 0 || --fieldHolds > 0) return;
    gameIconLayer->resumeGame();
    monsterLayer->resumeGame();
    gunLayer->resumeGame();
    battle().touchBusy = false;  // a paused layer has not heard the finger lift
}

void GameScene::freeMemory() {
    // Set first, so that a death or a breach reported during the teardown can start neither an
    // ending nor a revive offer.
    ended = true;
    Notifications::stopObserving(this, Fence::kBrokenNotice);
    // The list is detached before the walk, so a call to forgetDrop meanwhile erases from the
    // empty member and not from the vector in use.
    for (DropProp* drop : std::exchange(drops, {})) drop->freeMemory();
    gunLayer->freeMemory();
    monsterLayer->freeMemory();
    gameIconLayer->freeMemory();
    battle().clearField();
    BaseScene::freeMemory();

    // The scene is still seen while it fades, but nothing in it may run on without its animations.
    freeze(*this);
    purgeCaches();
}

}  // namespace peach
