#pragma once

#include "platform/core/Geometry.h"

namespace peach {

/// A hit box that travels with its owner.
struct S_BoundingBox {
    Rect box;     ///< on the field
    Rect offset;  ///< about the owner's position

    static constexpr S_BoundingBox around(Vec2 position, const Rect& offset) {
        return {offset.movedBy(position), offset};
    }

    constexpr void follow(Vec2 position) { box = offset.movedBy(position); }
};

}  // namespace peach
