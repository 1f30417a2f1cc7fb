#include "special/bobble/ColourDraw.h"

#include <algorithm>
#include <ranges>

#include "platform/core/Random.h"

namespace peach {
namespace {

/// Walks along the list for as long as a fresh draw exceeds the steps taken. Every entry has some chance.
Enum_Color walk(const ColourCounts& counts) {
    const int size = static_cast<int>(counts.size());
    auto entry = counts.begin();
    for (int steps = 0; steps < randomBelow(size); ++steps) ++entry;
    return entry->first;
}

}  // namespace

Enum_Color drawColour(const ColourCounts& counts, const std::function<bool(Enum_Color)>& wanted) {
    if (std::ranges::none_of(counts | std::views::keys, wanted)) return drawSpareColour();

    Enum_Color colour = walk(counts);
    while (!wanted(colour)) colour = walk(counts);
    return colour;
}

Enum_Color drawSpareColour() {
    if (randomBelow(3) == 1) return Enum_Color::Yellow;
    return randomBelow(3) == 1 ? Enum_Color::Blue : Enum_Color::Green;
}

}  // namespace peach
