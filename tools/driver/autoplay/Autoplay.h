#pragma once

#include <optional>

namespace peach {

class Driver;

inline constexpr float kAutoplaySeconds = 900;

/// Has a bot play the level that is running or loading, by touches alone, until its result panel exists.
/// Gives whether it won, or nothing if the time ran out first.
std::optional<bool> autoplay(Driver& driver, float seconds = kAutoplaySeconds);

}  // namespace peach
