/*
 * Runs a mini-game from the countdown to the result, on three layers taken from the shared play
 * state. Shots report their hits, misses and departures here, which feeds the combo and the number
 * of shots left. Running out leads to an offer or to `judgmentResult`, and the first call of
 * `gameEnd` settles the outcome. Two kinds of hold can overlap: an offer or the end holds the
 * layers, and the pause panel holds the scene and the scenery as well. `isEnded` and
 * `pendingOffer` tell `resumeGame` what must stay held.
 */
#include "special/common/SpecialScene.h"

#include "battle/field/Fence.h"
#include "battle/scene/Countdown.h"
#include "battle/scene/Depths.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/BaseLoadingLayer.h"
#include "foundation/ui/ShieldLayer.h"
#include "meta/offers/LuxuryLayer.h"
#include "platform/scene/Notifications.h"
#include "special/common/SpecialEndLayer.h"
#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialGunLayer.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialMonsterLayer.h"
#include "special/common/SpecialPauseLayer.h"

namespace peach {
namespace {

constexpr int kHitEffectZ = 1001;
constexpr float kHitEffectSeconds = 3;
constexpr float kCountdownDelay = 1;

constexpr int kOfferPrice = 20;  ///< gold
constexpr int kOfferedShots = 5;
constexpr int kOfferedTime = 30 * SpecialIconLayer::kClockRate;

}  // namespace

SpecialScene::SpecialScene(SpecialGamingDate& state)
    : iconLayer(state.iconLayer.get()),
      game(state),
      gunLayer(state.gunLayer.get()),
      monsterLayer(state.monsterLayer.get()) {}

void SpecialScene::init() {
    BaseScene::init();
    game.scene = this;
    // These three observers last until `freeMemory` takes them off again.
    Notifications::observe(this, kResumeNotice, [this] { resumeGame(); });
    Notifications::observe(this, kLeaveNotice, [this] { freeMemory(); });
    Notifications::observe(this, Fence::kBrokenNotice, [this](Node* fence) { eraseFance(fence); });
    initInfo();
    startIntro();
}

void SpecialScene::initInfo() {
    addChild(make<Sprite>(backgroundOf(namedLandOf(userInfo.currentCustom))))->setAnchor(anchor::kBottomLeft);
    addChild(monsterLayer, scene_z::kMonsterLayer);
    addChild(gunLayer, scene_z::kGunLayer);
    addChild(iconLayer, scene_z::kHud);

    fruitNum = game.rules.fruitNum;
    if (game.rules.countsShots) iconLayer->setFruitNum(fruitNum);

    shieldLayer = addChild(make<ShieldLayer>(), scene_z::kIntroShield);
    countdown = make<Countdown>([this] { endCountdown(); });
    addArmatureToParent(countdown, this, scene_z::kIntro);
}

void SpecialScene::startCountdown() {
    countdown->startAfter(kCountdownDelay);
}

void SpecialScene::endCountdown() {
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::Special);
    startPlay();
    shieldLayer->removeFromParent();
}

void SpecialScene::startPlay() {
    iconLayer->startClock();
}

void SpecialScene::eraseFance(Node* fence) {
    // The notice carries the section as a plain node, so it is matched by address. Once it is off
    // the list, monsters no longer find it in their way.
    std::erase_if(game.fences, [fence](const Fence* section) { return section == fence; });
}

// Hits.

void SpecialScene::hitMonster(Enum_FruitHitMonsterEvent event) {
    // Stopped for a miss as well as a hit. A hit schedules it again in `judgeCombo`, and a miss
    // leaves it off.
    unschedule(&SpecialScene::comboTimer);
    if (event != Enum_FruitHitMonsterEvent::Miss) return judgeCombo();

    combo.miss();
    iconLayer->setComboNum(0, false);
}

void SpecialScene::judgeCombo() {
    combo.hit();
    iconLayer->setComboNum(combo.getCount(), true);
    schedule(&SpecialScene::comboTimer, ComboMeter::kTickSeconds);
}

void SpecialScene::comboTimer() {
    // The timer goes on until `tick` returns false. Then the HUD gets the count that the meter has
    // left, and the timer removes itself.
    if (combo.tick()) return;
    iconLayer->setComboNum(combo.getCount(), false);
    unschedule(&SpecialScene::comboTimer);
}

void SpecialScene::hurt(Vec2 point) {
    removeArmatureAfter(addArmatureAt(point, make<Armature>("bulletEffects", "attack"), this, kHitEffectZ),
                        kHitEffectSeconds);
}

// Running out.

void SpecialScene::subFruit() {
    // With one shot left, the call lowers the count to 0 and the shot still leaves. The next call
    // finds 0 and ends the game, so the count does not go below it.
    if (fruitNum == 0) return judgmentResult();
    iconLayer->setFruitNum(--fruitNum);
}

void SpecialScene::timeUp() {
    if (isWon()) return judgmentResult();
    pay(Enum_PayName::AddTime);
}

void SpecialScene::pay(Enum_PayName offer) {
    // One offer at a time, and none after the end.
    if (isEnded || pendingOffer != Enum_PayName::None) return;

    // The last shot may yet win the game.
    const bool isFruit = offer == Enum_PayName::AddFruit;
    // More shots are offered only when no bullet is in flight, while more time does not wait for
    // that. Any other offer is ignored.
    if (isFruit ? !game.bullets.empty() : offer != Enum_PayName::AddTime) return;

    // Set before the hold, so that a pause opened and closed during the offer does not release the
    // layers.
    pendingOffer = offer;
    holdLayers(holdsHud());
    createInfoBox(
        Tool::readXmlString("fonts/info.xml", isFruit ? "addFruit" : "addTime"), [this] { acceptOffer(); }, true,
        [this] { judgmentResult(); });
}

void SpecialScene::acceptOffer() {
    // Exactly 20 gold is enough. With 19 another offer opens first; its one callback leads to the
    // same grant, the other ends the game.
    if (game.userInfo.gold >= kOfferPrice) return grantOffer();
    openOffer<LuxuryLayer>(
        *this, game.userInfo, scene_z::kInterlude, [this] { grantOffer(); }, [this] { judgmentResult(); });
}

void SpecialScene::grantOffer() {
    game.userInfo.gold -= kOfferPrice;
    GameDateManager::getInstance().setUserInfo(game.userInfo);
    // The pending offer is cleared before the goods are handed over and the layers released, so a
    // new offer can follow from then on.
    buyCallBack(std::exchange(pendingOffer, Enum_PayName::None));
    releaseLayers(holdsHud());
}

void SpecialScene::buyCallBack(Enum_PayName offer) {
    if (offer == Enum_PayName::AddFruit) {
        fruitNum += kOfferedShots;
        iconLayer->setFruitNum(fruitNum);
    } else if (offer == Enum_PayName::AddTime) {
        iconLayer->addTime(kOfferedTime);
        // The clock had run out, so it has to be started again as well as topped up.
        iconLayer->startClock();
    }
}

// The end.

void SpecialScene::gameEnd(bool win) {
    // Only the first call counts. If two monsters break through in the same tick, or a win and a
    // loss fall together, the later call changes nothing.
    if (std::exchange(isEnded, true)) return;

    game.gameInfo.isWin = win;
    game.gameInfo.baseScore = game.rules.baseScore;
    game.gameInfo.isVip = userInfo.vip;
    game.gun->stopStorage();
    holdLayers(holdsHud());
    // The delay runs on the scene itself, which `holdLayers` does not stop.
    run(after(game.rules.resultDelay, [this] { showResult(); }));
}

void SpecialScene::showResult() {
    addChild(make<SpecialEndLayer>(), scene_z::kResult, scene_tag::kResult)
        ->createResult(game.gameInfo, &game.userInfo);
}

// Pausing and leaving.

void SpecialScene::openPausePanel() {
    // After the end there is no pausing, and a panel already open is not stacked.
    if (isEnded || getChildByTag(scene_tag::kPausePanel)) return;
    addChild(make<SpecialPauseLayer>(), scene_z::kPausePanel, scene_tag::kPausePanel)->initInfo(userInfo.currentCustom);
    pauseGame();
}

bool SpecialScene::holdsHud() const {
    // Without a clock the HUD has nothing that must not run on: its combo plays out.
    return game.rules.clock > 0;
}

void SpecialScene::holdLayers(bool withHud) {
    if (withHud) iconLayer->pauseGame();
    monsterLayer->pauseGame();
    gunLayer->pauseGame();
}

void SpecialScene::releaseLayers(bool withHud) {
    if (withHud) iconLayer->resumeGame();
    monsterLayer->resumeGame();
    gunLayer->resumeGame();
}

void SpecialScene::pauseGame() {
    BaseScene::pauseGame();
    monsterLayer->setSceneryPaused(true);
    // A pause holds the HUD even in a game without a clock, unlike an offer or the end.
    holdLayers(true);
}

void SpecialScene::resumeGame() {
    BaseScene::resumeGame();
    monsterLayer->setSceneryPaused(false);

    // What the end or an offer holds stays held.
    const bool isHeld = isEnded || pendingOffer != Enum_PayName::None;
    if (!isHeld) {
        releaseLayers(true);
    } else if (!holdsHud()) {
        // Without a clock, only the pause had held the HUD, so it alone goes on while the offer or
        // the end keeps the field still. With a clock, the HUD stays held too.
        iconLayer->resumeGame();
    }
}

void SpecialScene::freeMemory() {
    unschedule(&SpecialScene::comboTimer);
    // Taken off before the layers are freed, so that no later notice reaches a scene that is being
    // torn down.
    for (const std::string_view notice : {kResumeNotice, kLeaveNotice, Fence::kBrokenNotice}) {
        Notifications::stopObserving(this, notice);
    }
    gunLayer->freeMemory();
    monsterLayer->freeMemory();
    iconLayer->freeMemory();
    // Comes after the layers have been freed, as it empties the lists of the shared state that
    // they work with.
    game.clearField();
    purgeCaches();
    BaseScene::freeMemory();
}

}  // namespace peach
