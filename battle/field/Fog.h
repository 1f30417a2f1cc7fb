#pragma once

#include "platform/scene/Node.h"

namespace peach {

/// How long Golden Horn's fog takes to close over the field, and to lift again.
inline constexpr float kFogSweepSeconds = 1.5f;
inline constexpr float kFogLiftSeconds = 1;

/// Sweeps a bank of fog in from either side of the field, on the launcher's layer. It stands for `seconds` and lifts.
void sweepFog(Node& layer, float seconds);

}  // namespace peach
