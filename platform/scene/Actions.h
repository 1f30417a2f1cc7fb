#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Time.h"

namespace peach {

class Node;

/// One run of an action on a node.
struct Performance {
    Node& node;
    bool isStopped = false;

    /// A callback may stop, pause or remove the node in the middle of a frame; the steps after it must then wait.
    bool mayGoOn() const;
};

/// Something that happens to a node over time. The functions below make them, and `Node::run` starts one:
///
///     body->run(sequence(delay(0.5f), fadeTo(0, 0.5f), call([this] { freeMemory(); })));
class Step {
public:
    virtual ~Step() = default;

    /// Begins, or begins again, from the node's present state.
    virtual void start(Node& node) = 0;

    /// Spends up to `time`. Once finished, it returns the time that it did not need.
    virtual std::optional<Ticks> advance(Performance& performance, Ticks time) = 0;
};

using Action = std::unique_ptr<Step>;

enum class Ease { Linear, SineIn, SineOut, SineInOut };

// Steps that take no time.

Action call(std::function<void()> callback);
Action show();
Action hide();
Action placeAt(Vec2 position);
Action removeSelf();

// Steps that take time. Movements of one node add up.

Action delay(float seconds);
Action moveTo(Vec2 position, float seconds, Ease ease = Ease::Linear);
Action moveBy(Vec2 offset, float seconds, Ease ease = Ease::Linear);
Action jumpTo(Vec2 position, float height, float seconds, int jumps = 1);
Action jumpBy(Vec2 offset, float height, float seconds, int jumps = 1);
Action bezierTo(Vec2 firstControl, Vec2 secondControl, Vec2 position, float seconds, Ease ease = Ease::Linear);
Action scaleTo(float scale, float seconds, Ease ease = Ease::Linear);
Action scaleTo(Vec2 scale, float seconds, Ease ease = Ease::Linear);
Action rotateBy(float degrees, float seconds, Ease ease = Ease::Linear);
Action fadeTo(int opacity, float seconds, Ease ease = Ease::Linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(int times, float seconds);

// Steps made of steps.

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> steps);  ///< side by side, until the longest ends
Action repeat(int times, Action step);
Action repeatForever(Action step);

/// A delay and then a callback.
Action after(float seconds, std::function<void()> callback);

namespace detail {
std::vector<Action> listOf(std::same_as<Action> auto... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}
}  // namespace detail

Action sequence(std::same_as<Action> auto... steps) {
    return sequence(detail::listOf(std::move(steps)...));
}

Action spawn(std::same_as<Action> auto... steps) {
    return spawn(detail::listOf(std::move(steps)...));
}

}  // namespace peach
