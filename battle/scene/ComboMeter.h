#pragma once

namespace peach {

/// The run of hits without a miss, each of which must come within five seconds of the one before.
class ComboMeter {
public:
    /// How often `tick` is to be called after a hit.
    static constexpr float kTickSeconds = 0.1f;

    int getCount() const { return combo; }

    /// Counts a hit. False if it came too late, and merely starts a new run.
    bool hit();
    void miss();

    /// False once the time for the next hit is over.
    bool tick();

private:
    int combo = 0;
    float comboClock = 0;  ///< seconds left; below 0 when they have run out, and exactly 0 after a miss
};

}  // namespace peach
