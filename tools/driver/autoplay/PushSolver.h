#pragma once

#include <optional>
#include <vector>

#include "special/sokoban/Board.h"

namespace peach {

/// Where to touch for the plain shots that solve a push-box puzzle, as few as can be. Every one of them leaves the room
/// for error that a person needs. Nothing if the puzzle's shots are not enough.
std::optional<std::vector<Vec2>> solvePuzzle(const S_Sokoban& puzzle);

}  // namespace peach
