/*
 * Solves a push-box puzzle by a search over the places of its stones. Each attempt holds those
 * places and the touches that led there; continuations() adds one shot to it, and findTouch()
 * makes sure that the shot can really be aimed. Stones and goal share their indices, so stone i
 * belongs in goal[i] throughout.
 */
#include "tools/driver/autoplay/PushSolver.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/driver/autoplay/Ballistics.h"

namespace peach {
namespace {

constexpr int kLeewayDegrees = 2;

using Stones = std::vector<Cell>;

struct Attempt {
    Stones stones;
    std::vector<Vec2> touches;
};

/// Each stone's hole.
Stones goalOf(const S_Sokoban& puzzle) {
    Stones goal;
    for (const S_CustomMoster& stone : puzzle.stones) {
        const auto hole = std::ranges::find(puzzle.holes, stone.id, &S_CustomMoster::id);
        // A stone without a hole makes the goal shorter than the list of stones, and solvePuzzle()
        // then gives up.
        if (hole != puzzle.holes.end()) goal.push_back(Cell::of(*hole));
    }
    return goal;
}

/// The pushes that it would take if nothing were in the way.
int pushesLeft(const Stones& stones, const Stones& goal) {
    int cells = 0;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        cells += std::abs(goal[i].col - stones[i].col) + std::abs(goal[i].row - stones[i].row);
    }
    // Rounds up the sum and not each stone's share. If a push covered 2 cells, two stones 1 cell
    // off would give 1, though they need 2 pushes. Too low an estimate only costs time; too high a
    // one could lose the shortest solution.
    return (cells + kPushCells - 1) / kPushCells;
}

std::optional<Vec2> findTouch(const Stones& stones, std::size_t index, Push push) {
    std::vector<Mark> marks;
    for (const Cell stone : stones) marks.push_back({stone.box()});

    const Vec2 centre = stones[index].corner() + Cell::kPieceSize.centre();
    marks[index].worth = 1;
    // Only this stone has worth, and only for a shot whose line to the stone's centre gives the
    // wanted push.
    marks[index].countsFrom = [=](Vec2 shot) { return pushAlong((centre - shot).normalized()) == push; };
    return chooseTouch(Enum_BulletState::Normal, marks, 0, kLeewayDegrees);
}

/// What one more shot can make of an attempt, short of pushing a stone beyond its hole.
std::vector<Attempt> continuations(const Attempt& attempt, const Stones& goal) {
    std::vector<Attempt> found;
    for (std::size_t i = 0; i < goal.size(); ++i) {
        if (attempt.stones[i] == goal[i]) continue;
        for (const Push push : {Push::Forward, Push::Left, Push::Right}) {
            Attempt next = attempt;
            next.stones[i] = pushStone(attempt.stones[i], push, false, attempt.stones);
            // No push backwards is among those tried, so a stone past its hole's row could never
            // return.
            if (next.stones[i].row > goal[i].row) continue;

            const std::optional<Vec2> touch = findTouch(attempt.stones, i, push);
            if (!touch) continue;
            next.touches.push_back(*touch);
            found.push_back(std::move(next));
        }
    }
    return found;
}

}  // namespace

std::optional<std::vector<Vec2>> solvePuzzle(const S_Sokoban& puzzle) {
    const Stones goal = goalOf(puzzle);
    if (goal.size() != puzzle.stones.size()) return {};

    Attempt start;
    for (const S_CustomMoster& stone : puzzle.stones) start.stones.push_back(Cell::of(stone));

    // A* search: by the fewest shots in all, and then by the fewest to go.
    std::multimap<std::pair<int, int>, Attempt> open{{{}, start}};
    std::set<Stones> seen;
    while (!open.empty()) {
        const Attempt attempt = std::move(open.extract(open.begin()).mapped());
        if (attempt.stones == goal) return attempt.touches;
        // The same stones can be queued by several routes, and only the first one taken out is
        // continued. This also drops a push that moved nothing.
        if (!seen.insert(attempt.stones).second) continue;

        for (Attempt& next : continuations(attempt, goal)) {
            const int left = pushesLeft(next.stones, goal);
            const int total = static_cast<int>(next.touches.size()) + left;
            // Attempts that cannot end within the puzzle's shots are not queued, which also bounds
            // the search.
            if (total <= puzzle.fruitNum) open.emplace(std::pair(total, left), std::move(next));
        }
    }
    return {};
}

}  // namespace peach
