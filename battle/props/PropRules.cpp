/*
 * Keeps the fixed facts about the battle props: what each costs, how it sounds and where it can be
 * let go.
 */
#include "battle/props/PropRules.h"

#include <array>

#include "battle/field/Field.h"

namespace peach {
namespace {

using enum Enum_PropsName;

struct PropFacts {
    PropPrice price;
    Sfx sound;
};

// clang-format off
constexpr std::array<PropFacts, 6> kFacts{{
    {{Copper, 688}, Sfx::SkyFire},
    {{Copper, 888}, Sfx::IceWall},
    {{Gold,    10}, Sfx::IceSnow},
    {{Gold,     4}, Sfx::Repair},
    {{Gold,    12}, Sfx::MonkeyAngry},
    {{None,     0}, Sfx::Mammon},
}};
// clang-format on

const PropFacts& factsOf(Enum_PropsName prop) {
    // The rows of kFacts must follow the enum's order from SkyFire on: SkyFire reads row 0, Mammon
    // row 5. Only these six props may be passed.
    return kFacts[toInt(prop) - toInt(SkyFire)];
}

constexpr bool isBetween(float low, float value, float high) {
    return low < value && value < high;
}

}  // namespace

PropPrice priceOf(Enum_PropsName prop) {
    return factsOf(prop).price;
}

Sfx soundOf(Enum_PropsName prop) {
    return factsOf(prop).sound;
}

bool isInDropZone(Enum_PropsName prop, Vec2 point) {
    switch (prop) {
        case SkyFire:
        case IceSnow: return field::spans(point.y);
        case IceBarrier: return isBetween(234, point.y, 674);
        // The last term holds only if the point lies over a fence column, so callers may use that
        // column once this test has passed.
        case Repair: return point.y >= 193 && point.y <= 257 && field::fenceColumn(point.x);
        case MonkeyAngry: return isBetween(208, point.x, 278) && isBetween(140, point.y, 190);
        case Mammon: return point.y >= field::kFenceLine && point.y <= field::kTop;
        default: return false;
    }
}

}  // namespace peach
