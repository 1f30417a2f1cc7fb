#pragma once

#include <cstdint>

// The game's one source of chance: the C library's 48-bit generator, on a state that no library can disturb. The same
// seed gives the same game. Each function takes exactly one draw.

namespace peach {

/// Starts the sequence that `srand48(seed)` would.
void seedRandom(std::int64_t seed);

/// The draw itself, from 0 to 2^31 - 1.
int randomNumber();

/// The remainder of a draw: 0 to `bound` - 1. A bound below 1 gives 0.
int randomBelow(int bound);

/// A draw scaled to [0, 1).
float randomUnit();

/// The integer part of `randomUnit() * bound`: 0 to `bound` - 1.
int randomScaled(int bound);

}  // namespace peach
