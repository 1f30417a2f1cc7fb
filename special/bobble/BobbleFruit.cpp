/*
 * Gives a waiting fruit its ring and checks after each move whether the fruit has reached the
 * loaded slot. The colour must be set before that, since the ring is animated without a null test.
 */
#include "special/bobble/BobbleFruit.h"

#include "platform/scene/Notifications.h"

namespace peach {
namespace {

/// The launcher hides the loaded fruit, so its ring widens into a collar around the barrel.
constexpr float kLoadedRingScale = 1.6f;
constexpr Vec2 kLoadedRingPlace{0, 32};
constexpr float kRingGrowthDelay = 0.8f;
constexpr float kRingGrowthSeconds = 0.2f;

}  // namespace

void BobbleFruit::setFruitColor(Enum_Color colour) {
    fruitColour = colour;
    ringAnimation = addArmatureAt(kColourRingPlace, makeColourRing(colour), this);
}

void BobbleFruit::setlocation(int slot) {
    Friut::setlocation(slot);
    announceIfLoaded();
}

void BobbleFruit::nextLocation() {
    Friut::nextLocation();
    announceIfLoaded();
}

void BobbleFruit::announceIfLoaded() {
    if (getLocation() != kLoadedSlot) return;
    // The ring rests for 0.8 seconds and is full size after 1.0, while the notice below goes out
    // at once.
    ringAnimation->run(sequence(delay(kRingGrowthDelay), spawn(scaleTo(kLoadedRingScale, kRingGrowthSeconds),
                                                               moveTo(kLoadedRingPlace, kRingGrowthSeconds))));
    Notifications::post(kLoadedNotice, this);
}

}  // namespace peach
