/*
 * Hands out stretches of a line from a map of gaps, start to length. take uses the first gap long
 * enough and keeps its remainder; giveBack joins neighbours, so free gaps never touch.
 */
#include "platform/graphics/SpanAllocator.h"

#include <algorithm>

namespace peach {

std::optional<int> SpanAllocator::take(int length) {
    const auto gap = std::ranges::find_if(gaps, [length](const auto& each) { return each.second >= length; });
    if (gap == gaps.end()) return {};

    const auto [start, available] = *gap;
    gaps.erase(gap);
    if (available > length) gaps[start + length] = available - length;
    return start;
}

void SpanAllocator::giveBack(int start, int length) {
    // The following gap is taken out first, so a stretch between two gaps ends as one: 4 to 6
    // joins 0 to 4 and 6 to 9.
    if (const auto following = gaps.extract(start + length)) length += following.mapped();

    if (const auto next = gaps.lower_bound(start); next != gaps.begin()) {
        auto& [previousStart, previousLength] = *std::prev(next);
        if (previousStart + previousLength == start) {
            previousLength += length;
            return;
        }
    }
    gaps[start] = length;
}

}  // namespace peach
