#pragma once

#include <cstddef>

// The effects of a win.

namespace peach {

class Node;

/// Seconds from one star to the next.
inline constexpr float kStarInterval = 0.5f;

/// Stamps a hidden star into its socket when its turn has come, with a chime, a jolt and sparks.
void stampStar(Node& star, std::size_t turn);

/// Four seconds of fireworks over the upper half of a panel that is as large as the screen.
void launchFireworks(Node& panel);

/// Shows a hidden node at twice its size, and lets it settle.
void slamIn(Node& node);
inline constexpr float kSlamSeconds = 0.3f;

}  // namespace peach
