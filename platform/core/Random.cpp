/*
 * Draws each number from a private 48-bit state with `nrand48`; the bounded and scaled forms are
 * arithmetic on that one draw.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace peach {
namespace {

constexpr unsigned short kSeedLowBits = 0x330E;

std::array<unsigned short, 3> state{kSeedLowBits, 0, 0};

}  // namespace

// Only the low 32 bits of the seed count, so 5 and 5 + 2^32 start the same sequence.
void seedRandom(std::int64_t seed) {
    state = {kSeedLowBits, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

int randomNumber() {
    return static_cast<int>(nrand48(state.data()));
}

int randomBelow(int bound) {
    return randomNumber() % std::max(bound, 1);
}

float randomUnit() {
    // Single precision would round the largest draws up to 1.
    return std::min(static_cast<float>(randomNumber()) * 0x1p-31f, std::nextafter(1.0f, 0.0f));
}

int randomScaled(int bound) {
    return static_cast<int>(randomUnit() * static_cast<float>(bound));
}

}  // namespace peach
