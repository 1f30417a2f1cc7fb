#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace peach {
namespace {

/// Long enough that the gain falls without a click, short enough that nobody hears the sound come late.
constexpr float kLookAheadSeconds = 0.002f;

/// The time in which the gain comes back most of the way: slower pumps less, quicker lets a hit through sooner.
constexpr float kReleaseSeconds = 0.15f;

/// Of the Kaiser window that shortens the ideal wave to the taps. This one keeps the points within 0.05 dB of the ideal
/// up to 19 kHz, and never more than 0.02 dB below it, above which the mix holds next to nothing: some 74 dB below the
/// rest.
constexpr double kWindowShape = 5;

/// The weight of a frame `distance` frames from a point, for a window that reaches `half` frames either way.
double weightAt(double distance, double half) {
    const double sinc = distance == 0 ? 1 : std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
    const double edge = std::max(0.0, 1 - (distance / half) * (distance / half));
    return sinc * std::cyl_bessel_i(0.0, kWindowShape * std::sqrt(edge)) / std::cyl_bessel_i(0.0, kWindowShape);
}

}  // namespace

Limiter::Limiter(int sampleRate, int channels)
    : channels(channels),
      window(static_cast<int>(std::lround(kLookAheadSeconds * static_cast<float>(sampleRate))) + 1),
      holdFrames(window + 2 * kBetweenFramesReach),
      releaseRate(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))),
      recent(static_cast<std::size_t>(2 * kTaps * channels)),
      delayed(static_cast<std::size_t>(channels * getLatency())),
      needs(static_cast<std::size_t>(holdFrames)),
      ramp(static_cast<std::size_t>(window), 1.0f),
      rampSum(window) {
    // The frame whose peak is judged is the tap after the middle, and its points lie in the gap before it.
    constexpr double kHalf = kTaps / 2.0;
    float widestReach = 0;  // of any point's weights, added up whatever their signs
    for (std::size_t point = 0; point < betweenFrames.size(); ++point) {
        const double offset = static_cast<double>(point + 1) / (kPointsBetweenFrames + 1);
        std::array<double, kTaps> weights{};
        for (std::size_t tap = 0; tap < kTaps; ++tap) {
            weights[tap] = weightAt(static_cast<double>(tap) - (kHalf - 1) - offset, kHalf);
        }
        double total = 0;
        for (const double weight : weights) total += weight;
        std::ranges::transform(weights, betweenFrames[point].begin(),
                               [total](double weight) { return static_cast<float>(weight / total); });
        float reach = 0;
        for (const float weight : betweenFrames[point]) reach += std::abs(weight);
        widestReach = std::max(widestReach, reach);
    }
    loudSample = kCeiling / widestReach;
}

// Each frame's gain is the mean of the window's ramp, each of whose values is at most the lowest need held before it.
// All of those holds cover the frame that leaves the delay now, and every frame that its points are found from, so its
// gain is at most what they need, and the same for all of them where one peak stands out.
void Limiter::process(std::span<float> samples) {
    const auto width = static_cast<std::size_t>(channels);
    const auto length = static_cast<std::size_t>(window);
    const auto latency = static_cast<std::size_t>(getLatency());
    float least = 1;
    for (std::size_t start = 0; start + width <= samples.size(); start += width, ++frame) {
        const std::span<float> incoming = samples.subspan(start, width);
        const std::size_t slot = static_cast<std::size_t>(frame) % kTaps;
        std::ranges::copy(incoming, recent.begin() + static_cast<std::ptrdiff_t>(slot * width));
        std::ranges::copy(incoming, recent.begin() + static_cast<std::ptrdiff_t>((slot + kTaps) * width));
        // Most of a mix is far enough under the ceiling that the points between its frames need not be found.
        if (std::ranges::any_of(incoming, [this](float sample) { return std::abs(sample) > loudSample; })) {
            lastLoudFrame = frame;
        }
        const float peak = frame - lastLoudFrame < kTaps ? peakAtLatestWholeFrame() : 0;
        const float need = peak > kCeiling ? kCeiling / peak : 1;
        released = std::min(holdLowestNeed(need), released + (1 - released) * releaseRate);

        float& oldest = ramp[static_cast<std::size_t>(frame) % length];
        rampSum += released - oldest;
        oldest = released;
        const auto gain = static_cast<float>(rampSum / window);
        least = std::min(least, gain);

        const auto outgoing = std::span(delayed).subspan(static_cast<std::size_t>(frame) % latency * width, width);
        std::ranges::swap_ranges(incoming, outgoing);
        for (float& sample : incoming) sample *= gain;
    }
    float seen = leastGain.load(std::memory_order_relaxed);
    while (least < seen && !leastGain.compare_exchange_weak(seen, least, std::memory_order_relaxed)) {
    }
}

/// The peak of the frame `kBetweenFramesLag` before the latest, or of the wave in the gap before it, on any channel.
float Limiter::peakAtLatestWholeFrame() const {
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t oldestTap = static_cast<std::size_t>(frame + 1) % kTaps;
    const std::span taps = std::span(recent).subspan(oldestTap * width, kTaps * width);
    float peak = 0;
    for (std::size_t channel = 0; channel < width; ++channel) {
        peak = std::max(peak, std::abs(taps[kTaps / 2 * width + channel]));
        for (const auto& weights : betweenFrames) {
            float point = 0;
            for (std::size_t tap = 0; tap < kTaps; ++tap) point += weights[tap] * taps[tap * width + channel];
            peak = std::max(peak, std::abs(point));
        }
    }
    return peak;
}

/// The lowest of the last `holdFrames` needs, this one among them. The ring keeps, oldest first, only those needs that
/// no later one is as low as, so that its head is the lowest.
float Limiter::holdLowestNeed(float need) {
    const auto length = static_cast<std::size_t>(holdFrames);
    if (needCount > 0 && needs[needHead].frame <= frame - holdFrames) {
        needHead = (needHead + 1) % length;
        --needCount;
    }
    while (needCount > 0 && needs[(needHead + needCount - 1) % length].gain >= need) --needCount;
    needs[(needHead + needCount++) % length] = {frame, need};
    return needs[needHead].gain;
}

}  // namespace peach
