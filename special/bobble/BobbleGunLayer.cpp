/*
 * Carries a colour from fruit to shot: a new fruit is dealt one, its notice on being loaded stores
 * it here, and each bullet made afterwards wears it.
 */
#include "special/bobble/BobbleGunLayer.h"

#include "platform/scene/Notifications.h"
#include "special/bobble/BobbleFruit.h"

namespace peach {

void BobbleGunLayer::init() {
    // Observed before the base init, which deals the first fruits, so that a notice posted
    // meanwhile is not lost.
    Notifications::observe(this, BobbleFruit::kLoadedNotice,
                           [this](Node* fruit) { setColor(static_cast<BobbleFruit&>(*fruit)); });
    GunLayerOf::init();
    isStocked = true;
}

void BobbleGunLayer::freeMemory() {
    Notifications::stopObserving(this, BobbleFruit::kLoadedNotice);
    GunLayerOf::freeMemory();
}

void BobbleGunLayer::setColor(const BobbleFruit& fruit) {
    loadedColour = fruit.getFruitColor();
}

Friut* BobbleGunLayer::createFruit() {
    auto* fruit = make<BobbleFruit>();
    fruit->initFruit(currentFruit);
    fruit->setState(Enum_FruitState::Stand);
    fruit->setFruitColor(dealColour());
    return fruit;
}

/// The first fruits match the formation, which is still out of sight; later ones match a monster on the field.
Enum_Color BobbleGunLayer::dealColour() const {
    const auto& state = BobbleGamingDate::getInstance();
    return drawColour(state.colourCounts, [&](Enum_Color colour) {
        // The lookup with at cannot throw, because drawColour asks only about colours that are
        // keys of this same map.
        return isStocked ? state.isOnField(colour) : state.colourCounts.at(colour) > 0;
    });
}

BobbleBullet* BobbleGunLayer::createBullet() {
    BobbleBullet* shot = GunLayerOf::createBullet();
    shot->setColor(loadedColour);
    return shot;
}

}  // namespace peach
