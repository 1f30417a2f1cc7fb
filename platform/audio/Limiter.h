#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace peach {

/// Keeps a mix under its ceiling without a click. It looks a little ahead, so that it has turned the gain down
/// smoothly by the time a peak that would pass arrives, and gives the gain back slowly enough that the music under a
/// loud hit does not pump.
class Limiter {
public:
    /// A decibel below full scale, which leaves room for the overshoot of the device's own resampling.
    static constexpr float kCeiling = 0.891f;

    Limiter(int sampleRate, int channels);

    /// Interleaved frames, in place; the sound comes out `getLatency()` frames late.
    void process(std::span<float> samples);

    int getLatency() const { return window - 1; }

    /// The lowest gain that it has applied since the last call, 1 if none was lower. Safe from another thread.
    float takeLeastGain() { return leastGain.exchange(1, std::memory_order_relaxed); }

private:
    struct Need {
        std::int64_t frame;
        float gain;
    };

    float holdLowestNeed(float need);

    const int channels;
    const int window;            ///< frames over which the gain falls before a peak
    const float releaseRate;     ///< the share of the way back to 1 that the gain goes each frame
    std::vector<float> delayed;  ///< the latest frames, on their way out
    std::vector<Need> needs;     ///< a ring of the gains that the window's peaks need, rising from its head
    std::size_t needHead = 0;
    std::size_t needCount = 0;
    std::vector<float> ramp;  ///< the window's gains before smoothing, whose mean is the gain applied
    double rampSum;
    float released = 1;
    std::int64_t frame = 0;
    std::atomic<float> leastGain = 1;
};

}  // namespace peach
