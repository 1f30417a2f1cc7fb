#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "foundation/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Limiter.h"
#include "tests/support/SandboxTest.h"
#include "tools/mixdown/Recording.h"

namespace peach {
namespace {

using testing::Each;
using testing::Lt;

constexpr int kRate = 44100;
constexpr int kStereo = 2;

/// A steady sine as 16-bit stereo WAV, which starts at naught and so without a step of its own.
std::string toneWav(double frequency, double amplitude, double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>(value >> (8 * byte));
    };
    const std::uint32_t dataSize = frames * kStereo * 2;
    wav += "RIFF";
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    // The format's size, PCM, the channels, the rate, the bytes of a second and of a frame, the bits of a sample.
    constexpr std::uint32_t kRateU = kRate;
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {kRateU, 4}, {kRateU * 4, 4}, {4u, 2}, {16u, 2}}) {
        put(value, bytes);
    }
    wav += "data";
    put(dataSize, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * frequency * frame / kRate);
        const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767)));
        put(sample, 2);
        put(sample, 2);
    }
    return wav;
}

/// The largest change from one sample to the next of the same side, where 1 is full scale.
float largestStep(std::span<const std::int16_t> samples) {
    int largest = 0;
    for (std::size_t at = kStereo; at < samples.size(); ++at) {
        largest = std::max(largest, std::abs(samples[at] - samples[at - kStereo]));
    }
    return static_cast<float>(largest) / 32768;
}

/// The real mixer, which plays into a recording in time with the test.
class MixdownTest : public SandboxTest {
protected:
    MixdownTest() {
        Assets::getInstance().setRoot(PEACH_ASSET_DIR);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Audio::getInstance().openDevice();
    }
};

TEST_F(MixdownTest, AnEffectAskedForAgainAfterABufferIsAVoiceOfItsOwnHoweverLittleTimeHasPassed) {
    ASSERT_TRUE(Recording::isDeviceOpen());
    Recording recording;
    for (int frame = 0; frame < 2; ++frame) {
        playSound(Sfx::PeachHit);
        playSound(Sfx::PeachHit);
        recording.playUntil(recording.getSeconds() + 0.001);
    }
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(MixdownTest, ABurstIntoACrowdWithAPineappleAndABossOverTheMusicDoesNotClip) {
    ASSERT_TRUE(Recording::isDeviceOpen());
    SoundManager::getInstance().playBackgroundMusic(MUSIC_NAME::BattleC);
    Recording recording;
    recording.playUntil(1);
    ASSERT_THAT(recording.getBufferGains(), Each(1.0f)) << "the music alone is not turned down";

    // The boss stamps as a burst of pineapples shatters in the crowd: every fruit that goes off, its pieces hit, and
    // monsters fall.
    constexpr int kFrames = 30;
    constexpr int kFramesBetweenFruits = 6;
    const double start = recording.getSeconds();
    playSound(Sfx::BullKingStomp);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % kFramesBetweenFruits == 0) {
            playSound(Sfx::Launch);
            playSound(Sfx::PineappleHit);
            playSound(frame % 2 ? Sfx::SlimeBurst : Sfx::MonsterDeath);
        }
        playSound(Sfx::PeachHit);
        recording.playUntil(start + (frame + 1) / 60.0);
    }
    recording.playUntil(3);

    // The last step rounds the samples to 16 bits and stops them at full scale, so only the ceiling shows whether the
    // sum was kept from clipping: a clipped one would stand at full scale there.
    constexpr float kRounding = 1 / 32768.0f;
    EXPECT_LE(recording.getPeak(), Limiter::kCeiling + kRounding);
    EXPECT_THAT(recording.getBufferGains(), testing::Contains(Lt(1.0f)))
        << "the moment is loud enough to need the limiter";
}

// A sound that breaks off on a sample clicks, however smooth it was: the step is as large as the wave was there.
TEST_F(MixdownTest, ASoundThatIsStoppedPausedOrResumedFadesWithoutAStepLargerThanItsOwn) {
    constexpr auto kTone = "tone.wav";
    constexpr auto kOtherTone = "other.wav";
    constexpr double kHeard = 0.1;          // seconds before each change, and after the last
    constexpr double kEndedWithin = 0.013;  // seconds: a fade of 10 ms at most, and the limiter's 2.5 ms
    // The tone cycles in 100 frames and the stops fall on buffers of 1024, so that it is cut well away from naught.
    writeAsset(kTone, toneWav(441, 0.7, 2));
    writeAsset(kOtherTone, toneWav(331, 0.7, 2));
    Assets::getInstance().setRoot(assetFolder.getPath());
    Audio& audio = Audio::getInstance();
    using Action = std::function<void(Recording&)>;
    struct Case {
        const char* name;
        Action start;
        std::vector<Action> changes;
        bool isSilentAfter = false;  ///< whether the last change leaves nothing to be heard
    };
    EffectHandle effect = kNoEffect;
    const auto playTone = [&](Recording&) { effect = audio.playEffect(kTone); };
    const auto playTune = [&](Recording&) { audio.playMusic(kTone, true); };
    const Case cases[] = {
        {"an effect stopped", playTone, {[&](Recording&) { audio.stopEffect(effect); }}, true},
        {"effects paused and resumed",
         playTone,
         {[&](Recording&) { audio.pauseEffects(); }, [&](Recording&) { audio.resumeEffects(); }}},
        // Three voices a buffer apart add up to a tone of about the same level.
        {"the oldest of a crowd of one effect, in whose place another starts",
         [&](Recording& recording) {
             for (int voice = 0; voice < 3; ++voice) {
                 playTone(recording);
                 recording.playUntil(recording.getSeconds() + 0.001);
             }
         },
         {playTone}},
        {"the tune stopped", playTune, {[&](Recording&) { audio.stopMusic(); }}, true},
        {"the tune paused", playTune, {[&](Recording&) { audio.pauseMusic(); }}, true},
        {"the tune changed for another", playTune, {[&](Recording&) { audio.playMusic(kOtherTone, true); }}},
        {"the tune started again", playTune, {[&](Recording&) { audio.rewindMusic(); }}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Recording recording;
        each.start(recording);
        recording.playUntil(recording.getSeconds() + kHeard);
        const std::size_t changed = recording.getSamples().size();
        for (const Action& change : each.changes) {
            change(recording);
            recording.playUntil(recording.getSeconds() + kHeard);
        }
        const std::span samples(recording.getSamples());
        const float ownStep = largestStep(samples.first(changed));
        ASSERT_GT(ownStep, 0.04f) << "the sound was heard";
        EXPECT_LT(largestStep(samples.subspan(changed - kStereo)), ownStep * 1.2f);
        // Yet it still ends when it is stopped or paused, but for a fade that nobody hears as late.
        if (each.isSilentAfter) {
            const auto ended = changed + static_cast<std::size_t>(kEndedWithin * kRate) * kStereo;
            EXPECT_THAT(samples.subspan(ended), Each(0));
        }

        audio.stopMusic();
        Mix_HaltChannel(-1);
        recording.playUntil(recording.getSeconds() + kHeard);
    }
}

// Nothing of a voice is mixed before the next buffer, so one that is stopped sooner was never heard and has nothing to
// fade out, even on a channel whose last voice was heard and fades out there.
TEST_F(MixdownTest, AVoiceStoppedBeforeItIsHeardAddsNothingToTheFadeOfTheOneWhosePlaceItTook) {
    constexpr auto kTone = "quiet.wav";
    constexpr double kHeard = 0.1;
    // Three voices a buffer apart, which the limiter lets through as they are, so that a fourth takes the place of the
    // first.
    writeAsset(kTone, toneWav(441, 0.25, 2));
    Assets::getInstance().setRoot(assetFolder.getPath());
    Audio& audio = Audio::getInstance();
    const auto stopTheFirst = [&](bool isAnotherInItsPlace) {
        Recording recording;
        std::vector<EffectHandle> voices;
        for (int voice = 0; voice < 3; ++voice) {
            voices.push_back(audio.playEffect(kTone));
            recording.playUntil(recording.getSeconds() + 0.001);
        }
        audio.stopEffect(isAnotherInItsPlace ? audio.playEffect(kTone) : voices.front());
        recording.playUntil(recording.getSeconds() + kHeard);
        Mix_HaltChannel(-1);
        recording.playUntil(recording.getSeconds() + kHeard);
        return recording.getSamples();
    };

    const std::vector<std::int16_t> stopped = stopTheFirst(false);
    const std::vector<std::int16_t> replaced = stopTheFirst(true);
    ASSERT_EQ(replaced.size(), stopped.size());
    int largestDifference = 0;
    for (std::size_t at = 0; at < stopped.size(); ++at) {
        largestDifference = std::max(largestDifference, std::abs(replaced[at] - stopped[at]));
    }
    EXPECT_EQ(largestDifference, 0);
}

}  // namespace
}  // namespace peach
