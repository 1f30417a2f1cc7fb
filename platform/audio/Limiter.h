#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace peach {

/// Keeps a mix under its ceiling without a click. It looks a little ahead, so that it has turned the gain down
/// smoothly by the time a peak that would pass arrives, and gives the gain back slowly enough that the music under a
/// loud hit does not pump. A peak is judged between the samples as well as on them, as the wave that a converter makes
/// of them swings there: four times as finely as the samples come.
class Limiter {
public:
    /// A decibel below full scale, on the samples and between them, which leaves room for the overshoot of the
    /// device's own resampling.
    static constexpr float kCeiling = 0.891f;

    Limiter(int sampleRate, int channels);

    /// Interleaved frames, in place; the sound comes out `getLatency()` frames late.
    void process(std::span<float> samples);

    int getLatency() const { return window - 1 + kBetweenFramesLag + kBetweenFramesReach; }

    /// The lowest gain that it has applied since the last call, 1 if none was lower. Safe from another thread.
    float takeLeastGain() { return leastGain.exchange(1, std::memory_order_relaxed); }

private:
    /// The frames from which the wave between two of them is found, half on either side.
    static constexpr int kTaps = 24;
    static constexpr int kPointsBetweenFrames = 3;
    /// A frame's peak, with the points of the wave just before it, is known only once this many frames have followed.
    static constexpr int kBetweenFramesLag = kTaps / 2 - 1;
    /// How many frames on either side of a peak share its gain: all that its points are found from, so that the wave
    /// between them is turned down as much as the samples are.
    static constexpr int kBetweenFramesReach = kTaps / 2;

    struct Need {
        std::int64_t frame;
        float gain;
    };

    float peakAtLatestWholeFrame() const;
    float holdLowestNeed(float need);

    const int channels;
    const int window;         ///< frames over which the gain falls before a peak
    const int holdFrames;     ///< for which a need holds the gain down
    const float releaseRate;  ///< the share of the way back to 1 that the gain goes each frame
    float loudSample = 0;     ///< below which no point between the frames around it can pass the ceiling
    std::array<std::array<float, kTaps>, kPointsBetweenFrames> betweenFrames;  ///< the weights of each point's taps
    std::vector<float> recent;            ///< the latest `kTaps` frames, twice over, so that they always lie in one run
    std::int64_t lastLoudFrame = -kTaps;  ///< the latest frame with a sample above `loudSample`
    std::vector<float> delayed;           ///< the latest frames, on their way out
    std::vector<Need> needs;              ///< a ring of the gains that the held peaks need, rising from its head
    std::size_t needHead = 0;
    std::size_t needCount = 0;
    std::vector<float> ramp;  ///< the window's gains before smoothing, whose mean is the gain applied
    double rampSum;
    float released = 1;
    std::int64_t frame = 0;
    std::atomic<float> leastGain = 1;
};

}  // namespace peach
