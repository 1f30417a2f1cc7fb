#pragma once

#include <vector>

#include "foundation/data/Props.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace peach {

class ArmatureOwner;
class BaseMonster;

/// The monsters that a sky fire released at the point would fall on.
std::vector<Ref<BaseMonster>> findSkyFireTargets(Vec2 point);

/// Sets off a prop that has been paid for, at a point of its drop zone. What it drops from the sky pauses with `owner`.
void applyProp(Enum_PropsName prop, Vec2 point, ArmatureOwner& owner);

}  // namespace peach
