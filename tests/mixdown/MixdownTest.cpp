#include <array>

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

}  // namespace
}  // namespace peach
