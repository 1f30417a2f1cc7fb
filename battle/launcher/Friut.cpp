/*
 * Draws one fruit of the queue and moves it from slot to slot. initFruit must come first, since it
 * makes the body that setState plays on. setlocation puts the fruit into a slot at once, while
 * nextLocation moves it one slot on with an animation, the last step being a jump onto the
 * launcher.
 */
#include "battle/launcher/Friut.h"

#include "foundation/data/GameDateManager.h"
#include "platform/core/Random.h"

namespace peach {
namespace {

constexpr float kSlotWidth = 60;
constexpr Vec2 kFirstSlot{-30, 110};
constexpr int kWaitingZ = 3;

constexpr Vec2 kSeat{240, 130};
constexpr float kSeatedScale = 0.8f;
constexpr int kSeatedZ = 1;

constexpr float kMoveSeconds = 0.5f;
constexpr float kJumpHeight = 50;
constexpr int kBodyZ = 1;
constexpr Vec2 kSmokePlace{7, 27};

/// Each fruit starts at another of these frames, so that the row does not bob in step.
constexpr int kStandFrames = 39;

}  // namespace

void Friut::initFruit(const S_FruitInfo& fruit) {
    fruitInfo = fruit;
    body = addArmatureToParent(make<Armature>(GameDateManager::getFruitNameStr(fruit.name)), this, kBodyZ);
}

void Friut::setState(Enum_FruitState state) {
    switch (state) {
        case Enum_FruitState::Stand: return body->playFrom("stand", randomBelow(kStandFrames));
        case Enum_FruitState::Idle: return body->play("idle");
        case Enum_FruitState::Storage: return body->play("storage");
    }
}

void Friut::setlocation(int slot) {
    location = slot;
    if (slot < kLoadedSlot) {
        // Slot 0 lies at x = -30, left of the parent's origin, and slot 1 at 30.
        setPosition(kFirstSlot + Vec2{kSlotWidth * static_cast<float>(slot), 0});
        setZOrder(kWaitingZ);
    } else {
        setPosition(kSeat);
        setScale(kSeatedScale);
        setZOrder(kSeatedZ);
    }
    if (slot > 0) smoke = addArmatureAt(kSmokePlace, make<Armature>("bulletEffects", "smoke"), this);
}

void Friut::nextLocation() {
    // Waiting and moving together take storageTime: at 2 seconds, 1.5 of rest and 0.5 of movement.
    // BaseGun reloads for as long with the same fruit.
    const float wait = fruitInfo.fruitDate.storageTime - kMoveSeconds;
    // The slot changes at once, before the movement. Past the loaded slot only the number goes up.
    ++location;
    if (location < kLoadedSlot) {
        run(sequence(delay(wait), moveBy({kSlotWidth, 0}, kMoveSeconds)));
    } else if (location == kLoadedSlot) {
        jumpOntoLauncher(wait);
    }
}

void Friut::jumpOntoLauncher(float wait) {
    setState(Enum_FruitState::Storage);
    const auto sitDown = [this] {
        body->play("stand");
        // The fruit keeps its waiting depth of 3 during the jump and drops to 1 once it has
        // landed.
        setZOrder(kSeatedZ);
    };
    run(sequence(delay(wait), spawn(jumpTo(kSeat, kJumpHeight, kMoveSeconds), scaleTo(kSeatedScale, kMoveSeconds)),
                 call(sitDown)));
}

}  // namespace peach
