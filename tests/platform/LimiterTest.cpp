#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "platform/audio/Limiter.h"

namespace peach {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr std::size_t kFrame = kStereo;  ///< samples

/// Steady levels, held for a number of frames on both sides: what comes out of them is the gain itself.
struct Level {
    float value;
    int frames;
};

std::vector<float> steady(std::initializer_list<Level> levels) {
    std::vector<float> samples;
    for (const Level& level : levels) samples.insert(samples.end(), std::size_t{kStereo} * level.frames, level.value);
    return samples;
}

/// The gain that each frame came out with, from what went in and came out `latency` frames later.
std::vector<float> gainsOf(const std::vector<float>& in, const std::vector<float>& out, int latency) {
    std::vector<float> gains;
    for (std::size_t frame = 0; frame + latency < in.size() / kStereo; ++frame) {
        gains.push_back(out[(frame + latency) * kStereo] / in[frame * kStereo]);
    }
    return gains;
}

std::vector<float> limited(std::vector<float> samples, std::size_t buffer) {
    Limiter limiter(kRate, kStereo);
    for (std::size_t start = 0; start < samples.size(); start += buffer) {
        limiter.process(std::span(samples).subspan(start, std::min(buffer, samples.size() - start)));
    }
    return samples;
}

TEST(LimiterTest, APeakIsMetAtTheCeilingByAGainThatFallsSmoothlyBeforeItAndComesBackAfter) {
    constexpr int kQuarterSecond = kRate / 4;
    constexpr float kQuiet = 0.4f;
    const std::vector<float> in =
        steady({{kQuiet, kQuarterSecond}, {2.0f, 100}, {kQuiet, kQuarterSecond}, {0.7f, 4 * kQuarterSecond}});
    Limiter limiter(kRate, kStereo);
    std::vector<float> out = in;
    limiter.process(out);
    const std::vector<float> gains = gainsOf(in, out, limiter.getLatency());

    // Below the ceiling it does nothing; at the peak it gives just enough.
    EXPECT_EQ(gains.front(), 1);
    EXPECT_NEAR(*std::ranges::max_element(out), Limiter::kCeiling, 1e-4);
    EXPECT_NEAR(limiter.takeLeastGain(), Limiter::kCeiling / 2, 1e-4);
    EXPECT_EQ(limiter.takeLeastGain(), 1);

    // No step in the gain is larger than a ramp over the look-ahead makes: a click would be.
    float steepest = 0;
    for (std::size_t frame = 1; frame < gains.size(); ++frame) {
        steepest = std::max(steepest, std::abs(gains[frame] - gains[frame - 1]));
    }
    EXPECT_LT(steepest, (1 - Limiter::kCeiling / 2) / static_cast<float>(limiter.getLatency()) * 1.01f);

    // It lets go within a second, by which the louder music that follows passes as it is.
    EXPECT_GT(gains[std::size_t{2} * kQuarterSecond], 0.8f);
    EXPECT_NEAR(gains[std::size_t{6} * kQuarterSecond], 1, 1e-3);
}

TEST(LimiterTest, NothingPassesTheCeilingHoweverSharpAndHoweverTheSoundIsCutIntoBuffers) {
    std::vector<float> in = steady({{0.5f, 3000}});
    in[kFrame * 1000] = 30;                                                     // one sample alone, on the left
    in[kFrame * 1500 + 1] = -8;                                                 // and one on the right
    std::fill_n(in.begin() + std::ptrdiff_t{kFrame * 2000}, kFrame * 3, 4.0f);  // a very short crack

    const std::vector<float> whole = limited(in, in.size());
    float peak = 0;
    for (const float sample : whole) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, Limiter::kCeiling);
    for (const std::size_t frames : {1, 7, 1024}) {
        EXPECT_EQ(limited(in, kFrame * frames), whole) << frames << " frames a buffer";
    }
}

}  // namespace
}  // namespace peach
