#pragma once

#include <optional>

namespace peach {

/// A finger's sideways drag of the map's wheel, and the fling with which the wheel runs on after it.
/// Times are those of `GetRandomGoods::getLocalTime`.
class WheelDrag {
public:
    void begin(float x);
    void move(float x, int time);

    /// Ends the drag. True if the wheel is to run on.
    bool release(float x, int time);

    /// The degrees by which a finger at `x` has turned the wheel since it came down.
    float turnAt(float x) const;

    /// Slows the fling by one tick and gives the degrees of that tick; none once it has died down.
    std::optional<float> coast();

private:
    float touchBeganX = 0;
    float directionX = 0;  ///< where the finger last changed its direction
    float lastX = 0;       ///< the furthest that it has come in that direction
    int dragStartTime = 0;
    float dragDirection = 0;  ///< -1 leftward, 1 rightward, 0 before the first move
    float flingSpeed = 0;     ///< degrees a tick
};

}  // namespace peach
