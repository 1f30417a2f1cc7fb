/*
 * Moves a target's node, drawing depth and hit box together, so they agree.
 */
#include "special/common/SpecialTarget.h"

#include "battle/field/Field.h"

namespace peach {

void SpecialTarget::setPosition(float x, float y) {
    place({x, y});
    setZOrder(field::depthAt({x, y}));
    boundingBox.follow({x, y});
}

}  // namespace peach
