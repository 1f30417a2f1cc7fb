/*
 * Checks which sound files the sound manager hands to the audio backend, and when. The fixture
 * fills a sandbox with a few of the game's assets, the tests make calls on the shared manager, and
 * the log of played files then shows the order in which they started. Reading that log empties it,
 * so a check covers only what came after the previous reading.
 */
#include <algorithm>

#include "app/Settings.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/io/Files.h"
#include "tests/support/SandboxTest.h"

namespace peach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public SandboxTest {
protected:
    /// Only a few of the pack's sounds, so that the others are missing and stay silent.
    SoundManagerTest() {
        for (const std::string number : {"1", "69", "70"}) copySound("engine/engine_" + number + ".ogg");
        for (const std::string number : {"2", "8"}) copySound("music/music_" + number + ".mp3");
    }

    void copySound(const std::string& name) const {
        writeAsset(name, readFile(Settings::defaultAssetDir() / name).value());
    }

    static SoundManager& sound() { return SoundManager::getInstance(); }
    static std::vector<std::string> played() { return Audio::getInstance().takePlayedFiles(); }
};

TEST_F(SoundManagerTest, ATuneGivesWayToAnotherOnlyOnceItIsStopped) {
    sound().playBackgroundMusic(MUSIC_NAME::Menu);
    sound().playBackgroundMusic(MUSIC_NAME::Shop);
    EXPECT_THAT(played(), ElementsAre("music/music_2.mp3"));

    sound().stopBackgroudMusic();
    sound().playBackgroundMusic(MUSIC_NAME::Shop);
    EXPECT_THAT(played(), ElementsAre("music/music_8.mp3"));
}

TEST_F(SoundManagerTest, TheSwitchSilencesEverythingAndThenStartsTheTuneAgain) {
    sound().playBackgroundMusic(MUSIC_NAME::Menu);
    // Takes the tune's first start out of the log, so that the last check sees only its restart.
    played();

    sound().setSonudOnOrOff();
    EXPECT_FALSE(Audio::getInstance().isMusicPlaying());
    EXPECT_EQ(playSound(Sfx::ButtonClick), kNoSound);
    // The tune asked for while the sound is off isn't taken up: the switch later brings back
    // music_2, not music_8.
    sound().playBackgroundMusic(MUSIC_NAME::Shop);
    EXPECT_THAT(played(), IsEmpty());

    sound().setSonudOnOrOff();
    EXPECT_NE(playSound(Sfx::ButtonClick), kNoSound);
    EXPECT_THAT(played(), ElementsAre("music/music_2.mp3", "engine/engine_1.ogg"));
}

TEST_F(SoundManagerTest, MonstersDieWithEitherOfTwoCries) {
    // The fixed seed makes the 200 draws repeat from run to run; the tolerance of 25 accepts 75 to
    // 125 of each cry.
    seedRandom(1);
    for (int death = 0; death < 200; ++death) playSound(Sfx::MonsterDeath);

    const auto files = played();
    EXPECT_NEAR(std::ranges::count(files, "engine/engine_69.ogg"), 100, 25);
    EXPECT_NEAR(std::ranges::count(files, "engine/engine_70.ogg"), 100, 25);
}

}  // namespace
}  // namespace peach
