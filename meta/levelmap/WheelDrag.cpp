/*
 * Turns a finger's positions and times into the wheel's angle and a fling that slows down. A drag
 * runs through `begin`, `move` and `release`; if `release` returns true, `coast` is called once a
 * tick until it gives nothing.
 */
#include "meta/levelmap/WheelDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Geometry.h"

namespace peach {
namespace {

constexpr float kDegreesAcrossScreen = 90;
constexpr float kLeastDistance = 0.01f;
constexpr float kDeadBand = 1;
constexpr float kTopSpeed = 5;
constexpr float kFriction = 0.07f;

/// The clock wraps round, so its readings are subtracted without a sign.
int millisecondsBetween(int earlier, int later) {
    // Unsigned subtraction is defined across the wrap: from 2147483647 to -2147483648 gives 1,
    // where signed subtraction would overflow.
    return static_cast<int>(static_cast<unsigned>(later) - static_cast<unsigned>(earlier));
}

}  // namespace

void WheelDrag::begin(float x) {
    touchBeganX = directionX = lastX = x;
    dragDirection = 0;
}

void WheelDrag::move(float x, int time) {
    // The first move, not the touch itself, sets the direction and starts the clock. A touch that
    // does not move keeps direction 0, and `release` then reports no fling.
    if (dragDirection == 0) {
        dragDirection = x < lastX ? -1 : 1;
        lastX = x;
        dragStartTime = time;
        return;
    }
    const float onward = (x - lastX) * dragDirection;
    if (onward > kDeadBand) {
        lastX = x;
    } else if (onward < -kDeadBand) {
        // Going back by more than 1 turns the direction round and restarts the fling's distance
        // here. Smaller trembling is ignored.
        directionX = x;
        dragDirection = -dragDirection;
    }
}

bool WheelDrag::release(float x, int time) {
    const int milliseconds = millisecondsBetween(dragStartTime, time);
    // A drag that took no time has no speed.
    if (dragDirection == 0 || milliseconds <= 0) return false;
    // 300 units in 200 milliseconds give 1.5 degrees a tick.
    flingSpeed = std::clamp((x - directionX) / static_cast<float>(milliseconds), -kTopSpeed, kTopSpeed);
    return true;
}

float WheelDrag::turnAt(float x) const {
    const float distance = x - touchBeganX;
    // A third of the screen's width turns the wheel by 30 degrees.
    return (std::abs(distance) < kLeastDistance ? kLeastDistance : distance) / screen::kSize.width *
           kDegreesAcrossScreen;
}

std::optional<float> WheelDrag::coast() {
    // A fling of 1.5 to the right gives 1.43 on the first tick and ends on the 22nd, when the
    // speed would change its sign.
    flingSpeed -= kFriction * dragDirection;
    if (flingSpeed * dragDirection < 0) return std::nullopt;
    return flingSpeed;
}

}  // namespace peach
