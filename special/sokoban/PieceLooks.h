#pragma once

#include "battle/field/BaseNode.h"
#include "special/common/Colours.h"

namespace peach {

inline constexpr std::string_view kPieceFile = "sokoban/sokoban";

/// Gives a stone or a hole its body, which plays that movement and is returned, on the ring of its colour.
inline Armature* dressPiece(BaseNode& piece, std::string_view movement, Enum_Color colour) {
    constexpr Vec2 kRingPlace{30, 14};
    constexpr int kBodyZ = 2;
    piece.addArmatureAt(kRingPlace, makeColourRing(colour), &piece);
    return piece.addArmatureToParent(make<Armature>("sokoban", movement), &piece, kBodyZ);
}

}  // namespace peach
