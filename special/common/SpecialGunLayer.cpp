/*
 * Turns touches into shots. A touch aims and starts the charge, a move turns the launcher, and the
 * release ends the charge; launch takes a fruit and adds a shot to the shared list. While
 * touchBusy is set no other finger is accepted, so release and resume must both clear it.
 */
#include "special/common/SpecialGunLayer.h"

#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialScene.h"

namespace peach {

void SpecialGunLayer::init() {
    game.gunLayer = this;
    game.gun = createGun();
    mount(game.gun, game.userInfo.fruits[game.userInfo.trialFruit]);
}

void SpecialGunLayer::resumeGame() {
    BaseGunLayer::resumeGame();

    // A finger that was aiming may have been lifted while the launcher could not notice, so its charge is dropped.
    game.touchBusy = false;
    if (game.gun->getState() != Enum_GunState::Aim) return;
    game.gun->stopStorage();
    game.gun->setState(Enum_GunState::Idle);
}

bool SpecialGunLayer::isOutOfFruit() const {
    return game.rules.countsShots && game.scene->getFruitNum() < 1;
}

bool SpecialGunLayer::onTouchBegan(Vec2 point) {
    if (game.touchBusy) return false;
    // Tested before the height limits, so with no fruit left a touch at any height brings up the
    // offer.
    if (isOutOfFruit()) {
        game.scene->pay(Enum_PayName::AddFruit);
        return false;
    }
    if (point.y < kLowestAimingTouch || point.y > kHighestAimingTouch) return false;

    game.gun->setGunRotation(Aim::at(point));
    game.gun->startStorage(currentFruit);
    game.touchBusy = true;
    return true;
}

void SpecialGunLayer::onTouchMoved(Vec2 point) {
    game.gun->setGunRotation(Aim::at(point));
    if (game.rules.dragStartsCharge) game.gun->startStorage(currentFruit);
}

void SpecialGunLayer::onTouchEnded(Vec2 point) {
    game.touchBusy = false;
    game.gun->setGunRotation(Aim::at(point));
    game.gun->endStorage();
}

void SpecialGunLayer::launch(Enum_BulletState kind, const Aim& aim) {
    if (game.rules.countsShots) game.scene->subFruit();
    // Asked after the fruit is taken, so a game that is over by then fires nothing.
    if (game.scene->hasEnded()) return;

    queue.spendLoaded();
    SpecialBullet* shot = game.bullets.emplace_back(createBullet());
    shot->initBullet(currentFruit, aim, kind);
    addShot(shot);
    // A burst stops with the last fruit: if one was left, subFruit has brought the count to 0 and
    // the launcher is told to finish.
    if (isOutOfFruit() && game.gun->getState() == Enum_GunState::Burst) game.gun->finishFiring();
}

std::vector<Ref<BaseNode>> SpecialGunLayer::getGameObjects() const {
    std::vector<Ref<BaseNode>> objects = BaseGunLayer::getGameObjects();
    objects.insert(objects.end(), game.bullets.begin(), game.bullets.end());
    return objects;
}

}  // namespace peach
