#include "special/sokoban/Board.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Enums.h"
#include "special/common/Colours.h"

namespace peach {
namespace {

constexpr int kLastCol = 14;
constexpr int kLastRow = 16;

/// A hit on the very corner of a stone counts as one from below.
constexpr double kForwardBias = 0.05;

Cell stepFrom(Cell cell, Push push) {
    if (push == Push::Forward) return {cell.col, cell.row + kPushCells};
    return {cell.col + (push == Push::Right ? kPushCells : -kPushCells), cell.row};
}

}  // namespace

Push pushAlong(Vec2 direction) {
    if (direction.y > 0 && direction.y + kForwardBias > std::abs(direction.x)) return Push::Forward;
    return direction.x > 0 ? Push::Right : Push::Left;
}

Cell pushStone(Cell stone, Push push, bool isHeavy, std::span<const Cell> stones) {
    // On its way forward it also catches on a stone that is half in its lane.
    const int reach = push == Push::Forward ? 1 : 0;
    for (int steps = isHeavy ? 2 : 1; steps > 0; --steps) {
        const Cell next = stepFrom(stone, push);
        const auto isInTheWay = [&](Cell other) {
            return other.row == next.row && std::abs(other.col - next.col) <= reach;
        };
        if (std::ranges::any_of(stones, isInTheWay)) break;
        stone = next;
    }
    return {std::clamp(stone.col, 0, kLastCol), std::min(stone.row, kLastRow)};
}

S_Sokoban withFirstBoard(S_Sokoban puzzle) {
    constexpr int kGreen = toInt(Enum_Color::Green);
    constexpr int kRed = toInt(Enum_Color::Red);
    puzzle.stones = {{.id = kGreen, .row = 3, .col = 6}, {.id = kRed, .row = 3, .col = 8}};
    puzzle.holes = {{.id = kGreen, .row = 15, .col = 6}, {.id = kRed, .row = 11, .col = 10}};
    return puzzle;
}

}  // namespace peach
