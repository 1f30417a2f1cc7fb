#include <algorithm>
#include <cmath>
#include <numbers>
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

/// Each level after the first is reached by a short smooth glide, so that the wave between the samples goes no higher
/// than they do.
std::vector<float> steady(std::initializer_list<Level> levels) {
    constexpr int kGlideFrames = 32;
    std::vector<float> samples;
    for (const Level& level : levels) {
        const float from = samples.empty() ? level.value : samples.back();
        for (int frame = 0; frame < level.frames; ++frame) {
            const float along = std::min(1.0f, static_cast<float>(frame) / kGlideFrames);
            const float value = from + (level.value - from) * (1 - std::cos(std::numbers::pi_v<float> * along)) / 2;
            samples.insert(samples.end(), kStereo, value);
        }
    }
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

/// The highest point of the wave that the samples make, found at four points a frame by a long Blackman-windowed sinc:
/// a meter of its own, finer than the limiter's.
float truePeak(const std::vector<float>& samples) {
    constexpr int kReach = 32;  // frames on either side of a point
    constexpr int kPoints = 4;
    constexpr double kPi = std::numbers::pi;
    const auto weight = [](double distance) {
        const double sinc = distance == 0 ? 1 : std::sin(kPi * distance) / (kPi * distance);
        const double along = (distance + kReach) / (2 * kReach);
        return sinc * (0.42 - 0.5 * std::cos(2 * kPi * along) + 0.08 * std::cos(4 * kPi * along));
    };
    const auto frames = static_cast<int>(samples.size() / kStereo);
    double peak = 0;
    for (int frame = 0; frame < frames; ++frame) {
        for (int point = 0; point < kPoints; ++point) {
            const double at = frame + static_cast<double>(point) / kPoints;
            for (int channel = 0; channel < kStereo; ++channel) {
                double value = 0;
                for (int tap = std::max(0, frame - kReach + 1); tap <= std::min(frames - 1, frame + kReach); ++tap) {
                    value += samples[static_cast<std::size_t>(tap * kStereo + channel)] * weight(tap - at);
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return static_cast<float>(peak);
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
    EXPECT_NEAR(*std::ranges::max_element(out), Limiter::kCeiling, 1e-3);
    EXPECT_NEAR(limiter.takeLeastGain(), Limiter::kCeiling / 2, 1e-3);
    EXPECT_EQ(limiter.takeLeastGain(), 1);

    // No step in the gain is larger than a ramp over the look-ahead of 2 ms makes: a click would be.
    float steepest = 0;
    for (std::size_t frame = 1; frame < gains.size(); ++frame) {
        steepest = std::max(steepest, std::abs(gains[frame] - gains[frame - 1]));
    }
    EXPECT_LT(steepest, (1 - Limiter::kCeiling / 2) / (0.002f * kRate) * 1.01f);

    // It lets go within a second, by which the louder music that follows passes as it is.
    EXPECT_GT(gains[std::size_t{2} * kQuarterSecond], 0.8f);
    EXPECT_NEAR(gains.back(), 1, 1e-3);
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

// Between its samples a wave can swing higher than any of them, and a converter plays the wave.
TEST(LimiterTest, TheWaveBetweenTheSamplesIsHeldUnderTheCeilingToo) {
    constexpr double kPi = std::numbers::pi;
    // It rises and falls smoothly, since the wave of a sudden edge swings by as much as the meter says.
    const auto tone = [](double cyclesPerFrame, double phase, float amplitude, int frames, int fadeFrames) {
        std::vector<float> samples;
        for (int frame = 0; frame < frames; ++frame) {
            const double along = std::min(
                {1.0, static_cast<double>(frame) / fadeFrames, static_cast<double>(frames - 1 - frame) / fadeFrames});
            const double envelope = (1 - std::cos(kPi * along)) / 2;
            const double value = amplitude * envelope * std::sin(2 * kPi * cyclesPerFrame * frame + phase);
            samples.insert(samples.end(), kStereo, static_cast<float>(value));
        }
        return samples;
    };
    struct Case {
        const char* name;
        std::vector<float> in;
    };
    // Both keep every sample under the ceiling, the first by 13% and the second by 1.5%.
    const Case cases[] = {
        {"a steady tone at a quarter of the rate, whose samples fall halfway up its slopes",
         tone(0.25, kPi / 4, 1.1f, kRate / 4, kRate / 100)},
        {"a swell of a tone at 3/8 of the rate, whose samples just miss its crests",
         tone(0.375, kPi / 8, 0.95f, kRate / 50, kRate / 100)},
    };
    for (const auto& [name, in] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LT(*std::ranges::max_element(in), Limiter::kCeiling);
        ASSERT_GT(truePeak(in), Limiter::kCeiling * 1.05f);
        const float peak = truePeak(limited(in, 1024 * kFrame));
        EXPECT_LE(peak, Limiter::kCeiling * 1.001f);
        EXPECT_GT(peak, Limiter::kCeiling * 0.99f) << "it turns down no more than it must";
    }
}

}  // namespace
}  // namespace peach
