#pragma once

#include "platform/animation/Armature.h"
#include "platform/core/Random.h"

namespace peach {

/// One point of power. It starts at a random frame, so that several of them don't glint in step.
inline Armature* makePowerIcon() {
    constexpr int kFrames = 70;
    auto* icon = make<Armature>("propsAnimation");
    icon->playFrom("power", randomScaled(kFrames));
    return icon;
}

}  // namespace peach
