/*
 * Keeps the fruits of a launcher in one list, placing each new one in a slot and moving the whole
 * row up once the loaded one is gone.
 */
#include "battle/launcher/FruitQueue.h"

namespace peach {

void FruitQueue::fill() {
    for (int slot = 0; slot <= Friut::kLoadedSlot; ++slot) add(slot);
}

void FruitQueue::restock() {
    clear();
    // Fruits placed in slots 0 to 3 move up to 1 to 4, which leaves slot 0 free for the one added
    // last.
    for (int slot = 0; slot < Friut::kLoadedSlot; ++slot) add(slot)->nextLocation();
    addAtBack();
}

void FruitQueue::spendLoaded() {
    const auto loaded = std::ranges::find(fruits, Friut::kLoadedSlot, &Friut::getLocation);
    if (loaded == fruits.end()) return;
    (*loaded)->freeMemory();
    fruits.erase(loaded);
}

void FruitQueue::advance() {
    // GunLayer::launch may have spent the loaded fruit already, and then this finds none and does
    // nothing.
    spendLoaded();
    for (Friut* fruit : fruits) fruit->nextLocation();
}

void FruitQueue::clear() {
    for (Friut* fruit : fruits) fruit->freeMemory();
    fruits.clear();
}

Friut* FruitQueue::add(int slot) {
    Friut* fruit = supply();
    fruit->setlocation(slot);
    return fruits.emplace_back(layer.addChild(fruit));
}

}  // namespace peach
