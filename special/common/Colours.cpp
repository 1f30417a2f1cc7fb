/*
 * Makes the ring for a colour, hidden if the value is out of range.
 */
#include "special/common/Colours.h"

#include <array>

namespace peach {

Armature* makeColourRing(Enum_Color colour) {
    // Indexed by the value of Enum_Color, so the order must match it: Red0 (0) and Red (4) share a
    // ring.
    static constexpr std::array kRings{"redAperture",  "yellowAperture", "greenAperture",
                                       "blueAperture", "redAperture",    "purpleAperture"};
    auto* ring = make<Armature>("monsterEffect");
    const auto index = static_cast<std::size_t>(colour);
    if (index < kRings.size()) {
        ring->play(kRings[index]);
    } else {
        ring->setVisible(false);
    }
    return ring;
}

}  // namespace peach
