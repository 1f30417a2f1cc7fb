#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "foundation/data/GameDateManager.h"
#include "platform/audio/Audio.h"
#include "tools/driver/Arena.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TemporaryFolder.h"
#include "tools/driver/autoplay/Autoplay.h"
#include "tools/mixdown/Recording.h"

namespace peach {
namespace {

/// The campaign's most crowded level, and its last boss.
const std::map<std::string, int> kBattles{{"crowd", 73}, {"boss", 75}};

/// Of the result screen: its stars and its tune.
constexpr float kAfterTheBattle = 4;

constexpr std::int64_t kWednesdayNoon = 1'715'774'400;

/// The fruits that make the most noise, as a player who has come this far has them.
S_UserInfo playerFor(int level) {
    S_UserInfo player = GameDateManager::getInstance().getUserInfo();
    player.currentCustom = level;
    player.selectedFruits = {Enum_FruitName::Pineapple, Enum_FruitName::Sapodilla};
    for (const Enum_FruitName fruit : player.selectedFruits) {
        player.fruits[fruit].unlocked = true;
        player.fruits[fruit].count = Arena::kAmmo;
        player.fruits[fruit].level = 5;
    }
    return player;
}

float decibels(float amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-6f));
}

/// The peak, and how often and how far the limiter turned the mix down.
void report(const Recording& recording) {
    const std::vector<float>& gains = recording.getBufferGains();
    const auto share = [&](float reduction) {
        const auto deeper = std::ranges::count_if(gains, [&](float gain) { return -decibels(gain) > reduction; });
        return gains.empty() ? 0.0 : 100.0 * static_cast<double>(deeper) / static_cast<double>(gains.size());
    };
    std::printf("%.1f s, peak %.2f dBFS\n", recording.getSeconds(), decibels(recording.getPeak()));
    std::printf("turned down in %.1f%% of its buffers, by over 1 dB in %.1f%%, over 3 dB in %.2f%%, at most %.1f dB\n",
                share(0.01f), share(1), share(3), gains.empty() ? 0 : -decibels(std::ranges::min(gains)));
}

/// Fails with a line on the error output.
int fail(const std::string& why) {
    std::fprintf(stderr, "mixdown: %s\n", why.c_str());
    return EXIT_FAILURE;
}

/// Has the bot play the battle while the mixer plays into a recording, and writes that down.
int record(const std::string& battle, const std::filesystem::path& output, float seconds, Settings settings) {
    TemporaryFolder saves;
    settings.saveDir = saves.getPath();
    Driver driver;
    if (const Failure failure = driver.prepare(settings, kWednesdayNoon)) return fail(*failure);
    // SDL's audio must start for the mixer, although the device that it opens is the recording.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Audio::getInstance().openDevice();
    if (!Recording::isDeviceOpen()) return fail(std::string("the mixer did not start: ") + SDL_GetError());

    Recording recording;
    const float start = driver.getSeconds();
    driver.watchFrames([&] { recording.playUntil(driver.getSeconds() - start); });
    if (!loadBattle(driver, playerFor(kBattles.at(battle)), std::nullopt)) return fail("the battle did not start");
    const std::optional<bool> won = autoplay(driver, seconds);
    driver.wait(kAfterTheBattle);
    driver.quit();

    if (!recording.writeWav(output)) return fail(output.string() + " could not be written");
    std::printf("%s: the battle was %s\n", output.c_str(), won ? (*won ? "won" : "lost") : "cut short");
    report(recording);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace peach

int main(int argc, char** argv) {
    std::string battle;
    std::filesystem::path output;
    float seconds = peach::kAutoplaySeconds;
    peach::Settings settings;

    CLI::App command{"Records what the mixer plays while the bot plays a battle, as a WAV file.", "mixdown"};
    command.add_option("battle", battle, "crowd: the most crowded level; boss: the last boss")
        ->check(CLI::IsMember(peach::kBattles))
        ->required();
    command.add_option("file", output, "The WAV file to write")->required();
    command.add_option("--seconds", seconds, "Stop the battle after this long")->check(CLI::PositiveNumber);
    command.add_option("--assets", settings.assetDir, "The asset folder")->type_name("DIR");
    CLI11_PARSE(command, argc, argv);
    return peach::record(battle, output, seconds, settings);
}
