/*
 * Builds the steps that change a node over time: Instant acts at once, Tween spreads a change over
 * a duration, and Sequence, Spawn and Repeat combine other steps. A step must be started before it
 * is advanced, and Agenda then gives it one frame's ticks at a time. A finished step returns the
 * ticks it did not need, so that the next one begins at the right moment within the same frame;
 * nullopt means that it is not finished. The functions at the end wrap these classes around
 * lambdas, and those of the tweens read the node's state on start.
 */
#include "platform/scene/Actions.h"

#include "platform/scene/Node.h"

namespace peach {
namespace {

// Maps 0 to 0 and 1 to 1; halfway, SineIn gives about 0.29, SineOut 0.71 and SineInOut 0.5.
float eased(Ease ease, float progress) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineIn: return 1 - std::cos(progress * kQuarterTurn);
        case Ease::SineOut: return std::sin(progress * kQuarterTurn);
        case Ease::SineInOut: return (1 - std::cos(progress * 2 * kQuarterTurn)) / 2;
    }
    return progress;
}

/// Meets both ends exactly, which `from + (to - from) * share` does not.
template <class Value>
Value between(Value from, Value to, float share) {
    return from * (1 - share) + to * share;
}

std::uint8_t betweenBytes(int from, int to, float share) {
    // Rounds, where a plain cast would cut: halfway from 0 to 255 is 127.5, which gives 128.
    return static_cast<std::uint8_t>(std::lround(between(static_cast<float>(from), static_cast<float>(to), share)));
}

class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    // The effect waits for advance, because Repeat starts its step once more after the last round,
    // and an effect here would run too often.
    void start(Node&) override {}

    std::optional<Ticks> advance(Performance& performance, Ticks time) override {
        effect(performance.node);
        return time;
    }

private:
    std::function<void(Node&)> effect;
};

/// A change spread over a time. `begin` notes the node's state and returns what to do at each share from 0 to 1.
template <class Begin>
class Tween final : public Step {
public:
    Tween(float seconds, Ease ease, Begin begin) : duration(toTicks(seconds)), ease(ease), begin(std::move(begin)) {}

    void start(Node& node) override {
        elapsed = 0;
        // Made anew on each start, so a repeated moveBy goes on from where the last round ended.
        apply.emplace(begin(node));
    }

    std::optional<Ticks> advance(Performance&, Ticks time) override {
        // With a duration of 10 ticks, 8 elapsed and 5 more to spend, the end is applied and 3
        // ticks are returned. A duration of 0 skips the division and returns all the time.
        elapsed += time;
        if (elapsed < duration) {
            (*apply)(eased(ease, static_cast<float>(elapsed) / static_cast<float>(duration)));
            return std::nullopt;
        }
        (*apply)(1.f);
        return elapsed - duration;
    }

private:
    Ticks duration;
    Ticks elapsed = 0;
    Ease ease;
    Begin begin;
    std::optional<std::invoke_result_t<Begin, Node&>> apply;
};

template <class Begin>
Action tween(float seconds, Ease ease, Begin begin) {
    return std::make_unique<Tween<Begin>>(seconds, ease, std::move(begin));
}

/// Takes the node along `path(start, share)`. Whatever else moves it meanwhile shifts the rest of the path.
template <class Path>
Action travel(float seconds, Ease ease, Path path) {
    return tween(seconds, ease, [path](Node& node) {
        const Vec2 start = node.getPosition();
        return [&node, path, start, last = start, drift = Vec2{}](float share) mutable {
            // Adds what others have moved the node since the last call. If it was placed at 10 on
            // the way from 0 to 100 and something moved it to 15, the drift becomes 5 and the path
            // ends at 105.
            drift += node.getPosition() - last;
            last = path(start, share) + drift;
            node.place(last);
        };
    });
}

Vec2 hop(float height, int jumps, float share) {
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
    // A parabola that is 0 at each landing and `height` halfway between. With a height of 40 and 2
    // jumps, a share of 0.25 gives phase 0.5 and 40, and a share of 0.5 gives phase 0 and the
    // ground.
    return {0, 4 * height * phase * (1 - phase)};
}

class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps(std::move(steps)) {}

    void start(Node&) override {
        current = 0;
        isCurrentStarted = false;
    }

    std::optional<Ticks> advance(Performance& performance, Ticks time) override {
        for (; current < steps.size(); ++current, isCurrentStarted = false) {
            // The step before may have stopped the action or made the node inactive. `current` is
            // kept, so a paused node later goes on from here.
            if (!performance.mayGoOn()) return std::nullopt;
            // Started only when its turn comes, so that it notes the state which the earlier steps
            // left.
            if (!std::exchange(isCurrentStarted, true)) steps[current]->start(performance.node);
            const auto rest = steps[current]->advance(performance, time);
            if (!rest) return std::nullopt;
            time = *rest;
        }
        return time;
    }

private:
    std::vector<Action> steps;
    std::size_t current = 0;
    bool isCurrentStarted = false;
};

class Spawn final : public Step {
public:
    explicit Spawn(std::vector<Action> steps) : steps(std::move(steps)) {}

    void start(Node& node) override {
        unfinished.clear();
        for (const Action& step : steps) {
            step->start(node);
            unfinished.push_back(step.get());
        }
    }

    std::optional<Ticks> advance(Performance& performance, Ticks time) override {
        Ticks leastRest = time;
        std::erase_if(unfinished, [&](Step* step) {
            const auto rest = performance.mayGoOn() ? step->advance(performance, time) : std::nullopt;
            // The step that ends last leaves the least time: steps that need 4 and 7 of 10 ticks
            // leave 6 and 3, and 3 is passed on.
            leastRest = std::min(leastRest, rest.value_or(0));
            return rest.has_value();
        });
        return unfinished.empty() ? std::optional(leastRest) : std::nullopt;
    }

private:
    std::vector<Action> steps;
    std::vector<Step*> unfinished;
};

class Repeat final : public Step {
public:
    Repeat(std::optional<int> times, Action step) : times(times), step(std::move(step)) {}

    void start(Node& node) override {
        rounds = 0;
        step->start(node);
    }

    std::optional<Ticks> advance(Performance& performance, Ticks time) override {
        // Given 8 ticks, a round of 3 finishes twice and begins a third time with the 2 that are
        // left. A count of 0 or less returns all the time without advancing the step.
        while (!times || rounds < *times) {
            const auto rest = performance.mayGoOn() ? step->advance(performance, time) : std::nullopt;
            if (!rest) return std::nullopt;
            ++rounds;
            step->start(performance.node);
            // An endless round that takes no time comes once a frame.
            if (!times && *rest >= time) return std::nullopt;
            time = *rest;
        }
        return time;
    }

private:
    std::optional<int> times;
    std::int64_t rounds = 0;
    Action step;
};

}  // namespace

bool Performance::mayGoOn() const {
    return !isStopped && node.isActive();
}

Action call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

Action placeAt(Vec2 position) {
    return std::make_unique<Instant>([position](Node& node) { node.place(position); });
}

Action removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

Action delay(float seconds) {
    return tween(seconds, Ease::Linear, [](Node&) { return [](float) {}; });
}

Action moveTo(Vec2 position, float seconds, Ease ease) {
    return travel(seconds, ease, [position](Vec2 start, float share) { return between(start, position, share); });
}

Action moveBy(Vec2 offset, float seconds, Ease ease) {
    return travel(seconds, ease, [offset](Vec2 start, float share) { return start + offset * share; });
}

Action jumpTo(Vec2 position, float height, float seconds, int jumps) {
    return travel(seconds, Ease::Linear,
                  [=](Vec2 start, float share) { return between(start, position, share) + hop(height, jumps, share); });
}

Action jumpBy(Vec2 offset, float height, float seconds, int jumps) {
    return travel(seconds, Ease::Linear,
                  [=](Vec2 start, float share) { return start + offset * share + hop(height, jumps, share); });
}

Action bezierTo(Vec2 firstControl, Vec2 secondControl, Vec2 position, float seconds, Ease ease) {
    return travel(seconds, ease, [=](Vec2 start, float share) {
        // Blends neighbouring points until one is left. With 0, 0, 100 and 100 at a share of 0.5,
        // the blends 0, 50 and 100 become 25 and 75, then 50.
        const Vec2 first = between(start, firstControl, share);
        const Vec2 middle = between(firstControl, secondControl, share);
        const Vec2 last = between(secondControl, position, share);
        return between(between(first, middle, share), between(middle, last, share), share);
    });
}

Action scaleTo(float scale, float seconds, Ease ease) {
    return scaleTo(Vec2{scale, scale}, seconds, ease);
}

Action scaleTo(Vec2 scale, float seconds, Ease ease) {
    return tween(seconds, ease, [scale](Node& node) {
        // Works from the scale noted at the start, so unlike movements, scalings that run side by
        // side do not add up. The same holds for rotateBy and fadeTo.
        return [&node, from = node.getScale(), scale](float share) { node.setScale(between(from, scale, share)); };
    });
}

Action rotateBy(float degrees, float seconds, Ease ease) {
    return tween(seconds, ease, [degrees](Node& node) {
        return [&node, from = node.getRotation(), degrees](float share) { node.setRotation(from + degrees * share); };
    });
}

Action fadeTo(int opacity, float seconds, Ease ease) {
    return tween(seconds, ease, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float share) {
            node.setOpacity(betweenBytes(from, opacity, share));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(kOpaque, seconds);
}

Action fadeOut(float seconds) {
    return fadeTo(0, seconds);
}

Action blink(int times, float seconds) {
    return tween(seconds, Ease::Linear, [times](Node& node) {
        return [&node, wasVisible = node.isVisible(), times](float share) {
            // With 2 blinks the node is hidden up to a share of 0.25, shown up to 0.5, hidden up
            // to 0.75 and then shown. The end restores the visibility noted at the start, even if
            // the node was hidden.
            node.setVisible(share < 1 ? std::fmod(share * static_cast<float>(times), 1.f) >= 0.5f : wasVisible);
        };
    });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action spawn(std::vector<Action> steps) {
    return std::make_unique<Spawn>(std::move(steps));
}

Action repeat(int times, Action step) {
    return std::make_unique<Repeat>(times, std::move(step));
}

Action repeatForever(Action step) {
    return std::make_unique<Repeat>(std::nullopt, std::move(step));
}

Action after(float seconds, std::function<void()> callback) {
    // Stopping the node's actions during the delay drops the callback.
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace peach
