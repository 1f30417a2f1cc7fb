/*
 * Plays music and effects through SDL_mixer, from real assets and from files damaged on purpose,
 * and checks the state, the voices and the log that result. The audio object is a single shared
 * one, so a test opens the device anew before it plays; that also empties the log, which then
 * holds only what the playing adds. Where both "none" and "dummy" are tried, the results must not
 * depend on having a device.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/io/Files.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kEffect = "engine/engine_71.ogg";
constexpr auto kTune = "music/music_1.mp3";

class AudioTest : public SandboxTest {
protected:
    void openDevice(const char* driver) {
        // This priority also beats an environment variable that names another driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio.openDevice();
        logged.clear();
    }

    Audio& audio = Audio::getInstance();
};

TEST_F(AudioTest, TheMusicKeepsItsStateWithOrWithoutADevice) {
    Assets::getInstance().setRoot(PEACH_ASSET_DIR);
    for (const char* driver : {"none", "dummy"}) {
        SCOPED_TRACE(driver);
        openDevice(driver);
        audio.playMusic(kTune, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.rewindMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        // One playMusic and one rewindMusic leave two entries. Taking them must also empty the
        // list, or the second driver would find four.
        EXPECT_THAT(audio.takePlayedFiles(), ElementsAre(kTune, kTune));
    }
}

TEST_F(AudioTest, AHandleStopsOnlyItsOwnEffectAndACrowdOfOneEffectIsThinned) {
    Assets::getInstance().setRoot(PEACH_ASSET_DIR);
    openDevice("dummy");
    // Counts paused channels too, which is why three still count as playing after the pause below.
    const auto voices = [] { return Mix_Playing(-1); };
    const auto burst = [this] {
        for (int hit = 0; hit < 40; ++hit) audio.playEffect(kEffect);
    };
    constexpr Uint32 kLaterThanOneBuffer = 40;  // milliseconds

    const EffectHandle stale = audio.playEffect(kEffect);
    audio.stopEffect(stale);
    EXPECT_EQ(voices(), 0);

    // Hits at once would start on the same sample: one voice says as much.
    burst();
    // The new voice may run on the channel that the stale handle once had, and must go on all the
    // same.
    audio.stopEffect(stale);
    audio.stopEffect(kNoEffect);
    EXPECT_EQ(voices(), 1);

    for (int later = 0; later < 3; ++later) {
        SDL_Delay(kLaterThanOneBuffer);
        burst();
    }
    // Four bursts at four different times, yet no more than three voices of the one effect.
    EXPECT_EQ(voices(), 3);

    // A paused voice would not start with them: the hits take the place of the oldest.
    audio.pauseEffects();
    burst();
    EXPECT_EQ(voices(), 3);
    EXPECT_EQ(Mix_Paused(-1), 2);
}

TEST_F(AudioTest, AMissingOrDamagedFileIsLoggedAndSilent) {
    writeAsset("damaged.ogg", "OggS, and then nothing of the kind");
    writeAsset("damaged.mp3", "");
    openDevice("dummy");

    EXPECT_EQ(audio.playEffect("absent.ogg"), kNoEffect);
    audio.playEffect("damaged.ogg");
    audio.playMusic("damaged.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("absent.ogg"), HasSubstr("damaged.ogg"), HasSubstr("damaged.mp3")));
}

TEST_F(AudioTest, ATuneCutShortOrGarbledIsLoggedWithTheReason) {
    using namespace std::string_literals;
    const std::string tune = readFile(std::filesystem::path(PEACH_ASSET_DIR) / kTune).value_or("");
    ASSERT_GT(tune.size(), 50'000);
    std::string garbled = tune;
    // The first 20,000 bytes stay whole, so the tune begins well; from there on, any 97 bytes in a
    // row hold an overwritten one.
    for (std::size_t at = 20'000; at < garbled.size(); at += 97) garbled[at] = '\x5a';
    // The tagged tune has an ID3v2 tag in front, whose size field says 3 for "abc", and an ID3v1
    // tag of 128 bytes behind; neither may pass for garbled sound. The suffix s keeps the zero
    // bytes in the literal.
    const std::pair<std::string, std::string> tunes[] = {
        {"cut.mp3", tune.substr(0, tune.size() / 2)},
        {"garbled.mp3", garbled},
        {"whole.mp3", tune},
        {"tagged.mp3", "ID3\4\0\0\0\0\0\3abc"s + tune + "TAG" + std::string(125, ' ')},
    };
    for (const auto& [name, bytes] : tunes) writeAsset(name, bytes);
    openDevice("dummy");

    for (const auto& [name, bytes] : tunes) audio.playMusic(name, false);
    EXPECT_THAT(logged, ElementsAre(AllOf(HasSubstr("cut.mp3"), HasSubstr("it ends within frame")),
                                    AllOf(HasSubstr("garbled.mp3"), HasSubstr("it is garbled at byte"))));
}

TEST_F(AudioTest, AnEffectCutShortOrGarbledIsLoggedWithTheReasonAndSilentWithOrWithoutADevice) {
    const std::string effect = readFile(std::filesystem::path(PEACH_ASSET_DIR) / kEffect).value_or("");
    const std::size_t lastPage = effect.rfind("OggS");
    // Keeps the middle, where one copy is cut and another changed, ahead of the last page.
    ASSERT_GT(lastPage, effect.size() / 2);
    std::string garbled = effect;
    // One flipped bit is enough, since an Ogg page carries a checksum.
    garbled[effect.size() / 2] ^= 0x10;
    // Searches back from the changed byte to the start of its page, which is the position that the
    // log has to name.
    const std::string garbledPage = std::to_string(effect.rfind("OggS", effect.size() / 2));
    const std::pair<std::string, std::string> effects[] = {
        {"cut.ogg", effect.substr(0, effect.size() / 2)},
        {"garbled.ogg", garbled},
        {"lastPageLost.ogg", effect.substr(0, lastPage)},
        {"noOgg.ogg", "RIFF" + effect},
        {"whole.ogg", effect},
    };
    for (const char* driver : {"none", "dummy"}) {
        SCOPED_TRACE(driver);
        // A folder for each driver gives the second round new names, so nothing remembered from
        // the first can answer for them.
        for (const auto& [name, bytes] : effects) writeAsset(std::string(driver) + "/" + name, bytes);
        openDevice(driver);

        for (const auto& [name, bytes] : effects) {
            EXPECT_EQ(audio.playEffect(std::string(driver) + "/" + name) != kNoEffect, name == "whole.ogg") << name;
        }
        EXPECT_THAT(logged,
                    ElementsAre(AllOf(HasSubstr("cut.ogg"), HasSubstr("it ends within the page at byte")),
                                AllOf(HasSubstr("garbled.ogg"), HasSubstr("it is garbled at byte " + garbledPage)),
                                AllOf(HasSubstr("lastPageLost.ogg"), HasSubstr("before the last page")),
                                AllOf(HasSubstr("noOgg.ogg"), HasSubstr("it starts with no Ogg page"))));
    }
}

}  // namespace
}  // namespace peach
