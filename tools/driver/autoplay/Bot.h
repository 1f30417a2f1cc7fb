#pragma once

#include <optional>

namespace peach {

/// A player of one kind of level. It may look at anything in the game, but acts on it only through the driver's
/// touches.
class Bot {
public:
    virtual ~Bot() = default;

    /// Makes its next move, if it has one. It is called again a frame after it returns.
    virtual void play() = 0;

    /// Whether the level was won, once its result panel exists.
    virtual std::optional<bool> getResult() const = 0;
};

}  // namespace peach
