#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/launcher/Aim.h"
#include "battle/shots/BulletEnums.h"

// How a bot foresees where a shot will go.

namespace peach {

/// Something that would stop a shot, and what hitting it is worth.
struct Mark {
    Rect box;
    Vec2 velocity = {};  ///< pixels a second
    float worth = 0;     ///< nothing for what is only in the way

    /// If given, a shot that touches it from any other place is wasted.
    std::function<bool(Vec2)> countsFrom = {};
};

/// The first of the marks that a shot would touch, if it left after `delay` seconds and they kept their course.
const Mark* traceShot(Aim aim, Enum_BulletState kind, const std::vector<Mark>& marks, float delay);

/// Where to put the finger to hit the worthiest mark that can be hit, straight or off a wall.
/// Nothing if no shot would hit one, with `leeway` degrees to spare.
std::optional<Vec2> chooseTouch(Enum_BulletState kind, const std::vector<Mark>& marks, float delay, int leeway = 0);

/// The same for a shot that passes through all the marks that are worth something, and is to collect `leastWorth`.
std::optional<Vec2> choosePiercingTouch(Enum_BulletState kind, const std::vector<Mark>& marks, float delay,
                                        float leastWorth);

}  // namespace peach
