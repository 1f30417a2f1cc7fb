#pragma once

#include <span>
#include <vector>

#include "battle/field/Field.h"
#include "foundation/data/SpecialLevels.h"

namespace peach {

/// A place on the push-box board. A stone or a hole there covers two cells each way, up and to the right.
struct Cell {
    static constexpr Size kPieceSize{2 * field::kCell, 2 * field::kCell};

    int col = 0;
    int row = 0;

    static constexpr Cell of(const S_CustomMoster& piece) { return {piece.col, piece.row}; }

    constexpr Vec2 corner() const {
        return {static_cast<float>(col) * field::kCell, field::kFenceLine + static_cast<float>(row) * field::kCell};
    }
    constexpr Rect box() const { return {corner(), kPieceSize}; }

    auto operator<=>(const Cell&) const = default;
};

/// The ways a stone can go. None leads back down.
enum class Push { Forward, Left, Right };

/// How many cells a plain shot pushes a stone. A heavy one pushes it twice as far.
inline constexpr int kPushCells = 2;

/// The push from a shot that strikes in this direction, which is of length 1 and points at the stone's centre.
Push pushAlong(Vec2 direction);

/// Where a pushed stone comes to rest: short of the edge of the board, and of the other `stones`.
Cell pushStone(Cell stone, Push push, bool isHeavy, std::span<const Cell> stones);

/// The board that teaches the game, which is played until the level has been won once. It keeps the puzzle's shots.
S_Sokoban withFirstBoard(S_Sokoban puzzle);

}  // namespace peach
