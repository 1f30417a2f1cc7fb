/*
 * Turns a direction into an Aim, with a floor under its rise.
 */
#include "battle/launcher/Aim.h"

#include "battle/field/Field.h"

namespace peach {
namespace {

constexpr float kLeastRise = 0.59f;

Aim along(Vec2 way) {
    Vec2 direction = way.normalized();
    // Only y is raised, and x stays: (1, 0) becomes (1, 0.59), which gives a rotation of about
    // 59.5 degrees.
    direction.y = std::max(direction.y, kLeastRise);
    return {direction, 90 - toDegrees(std::atan2(direction.y, direction.x))};
}

}  // namespace

Aim Aim::at(Vec2 point) {
    return along(point - field::kLauncher);
}

Aim Aim::atRest() {
    return along(field::kCentre);
}

}  // namespace peach
