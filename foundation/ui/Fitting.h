#pragma once

#include <algorithm>

#include "platform/scene/Node.h"

namespace peach {

/// The scale at which a label fits the room it has beside its neighbours, such as a purse's icon: its own scale while
/// it fits, and smaller when it would run into them.
inline float scaleToFit(const Node& label, float room, float ownScale = 1) {
    const float width = label.getSize().width;
    return width * ownScale <= room ? ownScale : room / width;
}

}  // namespace peach
