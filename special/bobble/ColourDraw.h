#pragma once

#include <functional>
#include <map>

#include "special/common/Colours.h"

// How the fruits of colour matching come by their colours.

namespace peach {

/// How many monsters of each colour have not been shot yet.
using ColourCounts = std::map<Enum_Color, int>;

/// Draws one of the listed colours that are `wanted`, the lower ones more often. If there is none, it gives a spare.
Enum_Color drawColour(const ColourCounts& counts, const std::function<bool(Enum_Color)>& wanted);

/// A colour for when there is nothing to match: yellow, blue or green, as 3 : 2 : 4.
Enum_Color drawSpareColour();

}  // namespace peach
