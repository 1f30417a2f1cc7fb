#pragma once

#include "platform/core/Geometry.h"

namespace peach {

/// The way the launcher points and a shot flies.
struct Aim {
    Vec2 direction{0, 1};  ///< pixels of flight for each pixel of speed; not always of length 1
    float rotation = 0;    ///< degrees clockwise from straight up

    /// The aim at a point of the screen. It never sinks so low that a shot would linger between the walls.
    static Aim at(Vec2 point);

    /// How the launcher stands before the first touch.
    static Aim atRest();

    constexpr Aim mirrored() const { return {{-direction.x, direction.y}, -rotation}; }
};

/// A touch must begin between these heights to aim: the controls lie below, the HUD above.
inline constexpr float kLowestAimingTouch = 200;
inline constexpr float kHighestAimingTouch = 780;

}  // namespace peach
