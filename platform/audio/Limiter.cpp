#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace peach {
namespace {

/// Long enough that the gain falls without a click, short enough that nobody hears the sound come late.
constexpr float kLookAheadSeconds = 0.002f;

/// The time in which the gain comes back most of the way: slower pumps less, quicker lets a hit through sooner.
constexpr float kReleaseSeconds = 0.15f;

}  // namespace

Limiter::Limiter(int sampleRate, int channels)
    : channels(channels),
      window(static_cast<int>(std::lround(kLookAheadSeconds * static_cast<float>(sampleRate))) + 1),
      releaseRate(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))),
      delayed(static_cast<std::size_t>(channels * (window - 1))),
      needs(static_cast<std::size_t>(window)),
      ramp(static_cast<std::size_t>(window), 1.0f),
      rampSum(window) {}

// Each frame's gain is the mean of the window's ramp, each of whose values is at most the lowest need of the window
// before it. All of those windows hold the frame that leaves the delay now, so its gain is at most what it needs.
void Limiter::process(std::span<float> samples) {
    const auto width = static_cast<std::size_t>(channels);
    const auto length = static_cast<std::size_t>(window);
    float least = 1;
    for (std::size_t start = 0; start + width <= samples.size(); start += width, ++frame) {
        const std::span<float> incoming = samples.subspan(start, width);
        float peak = 0;
        for (const float sample : incoming) peak = std::max(peak, std::abs(sample));
        const float need = peak > kCeiling ? kCeiling / peak : 1;
        released = std::min(holdLowestNeed(need), released + (1 - released) * releaseRate);

        float& oldest = ramp[static_cast<std::size_t>(frame) % length];
        rampSum += released - oldest;
        oldest = released;
        const auto gain = static_cast<float>(rampSum / window);
        least = std::min(least, gain);

        const auto outgoing = std::span(delayed).subspan(static_cast<std::size_t>(frame) % (length - 1) * width, width);
        std::ranges::swap_ranges(incoming, outgoing);
        for (float& sample : incoming) sample *= gain;
    }
    float seen = leastGain.load(std::memory_order_relaxed);
    while (least < seen && !leastGain.compare_exchange_weak(seen, least, std::memory_order_relaxed)) {
    }
}

/// The lowest of the last `window` needs, this one among them. The ring keeps, oldest first, only those needs that no
/// later one is as low as, so that its head is the lowest.
float Limiter::holdLowestNeed(float need) {
    const auto length = static_cast<std::size_t>(window);
    if (needCount > 0 && needs[needHead].frame <= frame - window) {
        needHead = (needHead + 1) % length;
        --needCount;
    }
    while (needCount > 0 && needs[(needHead + needCount - 1) % length].gain >= need) --needCount;
    needs[(needHead + needCount++) % length] = {frame, need};
    return needs[needHead].gain;
}

}  // namespace peach
