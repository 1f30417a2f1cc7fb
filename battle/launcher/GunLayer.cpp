// Aiming, firing and the ammunition that it costs.

#include "battle/launcher/GunLayer.h"

#include "battle/launcher/AmmoBorder.h"
#include "battle/launcher/Gun.h"
#include "battle/scene/GameScene.h"
#include "battle/shots/LittlePineappleBullet.h"
#include "battle/state/GamingDate.h"
#include "enemies/projectiles/BaseMonsterBullet.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/Routes.h"

namespace peach {
namespace {

constexpr int kScorePerShot = 20;  ///< of any fruit that costs ammunition

}  // namespace

void GunLayer::init() {
    battle().gunLayer = this;
    userInfo = battle().userInfo;
    const Enum_FruitName first = userInfo.selectedFruits.front();

    // The gun has to exist before setFruitInfo, which reaches through setBeans to its burst light.
    // The switches come last, as their plaques read the current fruit.
    battle().gun = gun = make<Gun>(*this);
    mount(gun, userInfo.fruits[first]);
    setFruitInfo(first);
    buildSwitches();
}

void GunLayer::setFruitInfo(Enum_FruitName fruit) {
    currentFruitName = fruit;
    // This comes from the layer's own profile, so its count is the one from the start of the
    // battle. The live count is in battle().userInfo.
    currentFruit = userInfo.fruits[fruit];
    setBeans(beansByFruit[fruit]);
}

void GunLayer::setBeans(int count) {
    // Beans are remembered for each fruit, so a fruit that is switched out finds its own again on
    // its return. One that has not been loaded yet starts with 0.
    beansByFruit[currentFruitName] = count;
    gun->showBurstLight(count == kFullBeans);
    BaseGunLayer::setBeans(count);
    if (count == kFullBeans && routes().haveGuide(Enum_GuideState::Storage)) routes().openGuide(*battle().gameScene);
}

float GunLayer::exchangeStorageTime(float seconds) {
    return std::exchange(currentFruit.fruitDate.storageTime, seconds);
}

void GunLayer::showHint(std::string_view key) {
    showToast(Tool::readXmlString("fonts/info.xml", key));
}

bool GunLayer::onTouchBegan(Vec2 point) {
    // The lower limit is waived while the launcher is tied, so that a rub can begin down there.
    const bool isTooLow = point.y < kLowestAimingTouch && !gun->isTied();
    if (battle().touchBusy || isTooLow || point.y > kHighestAimingTouch) return false;

    // With the loaded fruit used up, the touch switches to peaches instead of aiming. If there is
    // no peach button, the touch goes on as usual. This has to happen before touchBusy is set,
    // because touchChangeFruit ignores a press while it is.
    if (!hasAmmo(battle().userInfo.fruits[currentFruitName])) {
        offerPineappleOnce();
        if (pressFruitButton(Enum_FruitName::Peach)) return false;
    }

    if (gun->isTied()) {
        gun->removeRope(point, true);
    } else {
        // The first point already aims and starts the charge, without waiting for the finger to
        // move.
        onTouchMoved(point);
    }
    battle().touchBusy = true;
    return true;
}

void GunLayer::onTouchMoved(Vec2 point) {
    // The rope is checked at every step, so a touch that rubs it off goes on to aim and charge
    // with its next move.
    if (gun->isTied()) return gun->removeRope(point, false);
    gun->setGunRotation(Aim::at(point));
    gun->startStorage(currentFruit);
}

void GunLayer::onTouchEnded(Vec2 point) {
    // Cleared ahead of the rope check, as a touch that ends on a tied launcher must release it
    // too.
    battle().touchBusy = false;
    if (gun->isTied()) return gun->removeRope(point, false);
    gun->setGunRotation(Aim::at(point));
    gun->endStorage();
}

/// A player who has used up the trial pineapples is offered more, once.
void GunLayer::offerPineappleOnce() {
    GameDateManager& data = GameDateManager::getInstance();
    S_GuideInfo guide = data.getGuideInfo();
    // The flag is cleared only when the pineapple is loaded, since the first test cuts the second
    // short. It changes in the local copy, which is then stored before the offer opens.
    if (currentFruitName != Enum_FruitName::Pineapple || !std::exchange(guide.flag713, false)) return;
    data.setGuideInfo(guide);
    battle().gameScene->pay(Enum_PayName::PineappleUnlock);
}

/// The ammunition is spent before the shot is made: the shot that empties it has already ended the monkey's anger, and
/// so earns a bean like any other.
void GunLayer::launch(Enum_BulletState kind, const Aim& aim) {
    queue.spendLoaded();
    // An unlimited fruit skips the score as well as the ammunition, since spendAmmo handles both.
    if (!isUnlimited(currentFruitName)) spendAmmo();
    addBullet(BaseBullet::createBullet(currentFruit, aim, kind), field::kLauncher);
}

void GunLayer::spendAmmo() {
    battle().gameInfo.fruitScore += kScorePerShot;

    int& count = battle().userInfo.fruits[currentFruitName].count;
    // The count stays at 0 once it is there. Going from 1 to 0 ends a burst at this shot, before
    // the plaques are redrawn and the counts are stored.
    count = std::max(count - 1, 0);
    if (count == 0) gun->cutBurstShort();
    showAmmo();
    GameDateManager::getInstance().setAllFruitInfo(battle().userInfo.fruits);
}

void GunLayer::launchLittlePineapple(Enum_BulletState kind, const Aim& aim, const S_FruitDate& stats, Vec2 position) {
    // The fragment flies with the numbers it is given, but both name fields must say
    // LittlePineapple, as the copied stats carry a name of their own.
    S_FruitInfo fragment{.name = Enum_FruitName::LittlePineapple, .fruitDate = stats};
    fragment.fruitDate.name = fragment.name;

    auto* bullet = make<LittlePineappleBullet>();
    bullet->initBullet(fragment, aim, kind);
    addBullet(bullet, position);
}

void GunLayer::addBullet(BaseBullet* bullet, Vec2 start) {
    if (!bullet) return;
    addShot(bullet, start);
    // Being on this list is what makes the bullet one of getGameObjects.
    battle().bullets.emplace_back(bullet);

    // The blast that throws a fragment may have stopped the battle.
    if (isPaused()) bullet->pauseGame();
}

std::vector<Ref<BaseNode>> GunLayer::getGameObjects() const {
    std::vector<Ref<BaseNode>> objects = BaseGunLayer::getGameObjects();
    std::ranges::copy(battle().bullets, std::back_inserter(objects));
    std::ranges::copy(monsterBullets, std::back_inserter(objects));
    return objects;
}

}  // namespace peach
