#include "special/bobble/BobbleFruit.h"

#include "platform/scene/Notifications.h"

namespace peach {

void BobbleFruit::setFruitColor(Enum_Color colour) {
    fruitColour = colour;
    addArmatureAt(kColourRingPlace, makeColourRing(colour), this);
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
    if (getLocation() == kLoadedSlot) Notifications::post(kLoadedNotice, this);
}

}  // namespace peach
