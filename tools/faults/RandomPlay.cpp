/*
 * Plays a series of random games, one seed and one new player each, and reports which of them
 * failed. The visits are shared by all the players and add up to the time spent on each screen. A
 * failure does not stop the series, but it decides the exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/faults/RandomPlayer.h"

namespace {

void printVisits(const peach::RandomPlayer::Visits& visits) {
    float total = 0;
    for (const auto& [screen, seconds] : visits) {
        // Seconds are cut to whole ones for print only: 59.9 shows as 59, but counts in full in
        // the total.
        std::cout << screen << ": " << static_cast<int>(seconds) << " s\n";
        total += seconds;
    }
    std::cout << total / 3600 << " hours of game time\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t firstSeed = 1;
    std::uint32_t games = 60;
    float minutes = 10;
    std::string screenshot;
    peach::RandomPlayer::Options options;

    CLI::App command{"Plays Peach Guard at random, in search of crashes, missing assets and dead ends.", "random-play"};
    // This has to come before the options, as they take over the defaults when they are added.
    command.option_defaults()->always_capture_default();
    command.add_option("--seed", firstSeed, "The seed of the first game; the others count up from it");
    command.add_option("--games", games, "How many games are played");
    command.add_option("--minutes", minutes, "The game time of each");
    command.add_option("--server", options.server, "The leaderboard server")->type_name("ADDRESS[:PORT]");
    command.add_option("--screenshot", screenshot, "Where a picture of the last failure goes")->type_name("FILE");
    command.add_flag("--narrate", options.narrates, "Print every move");
    CLI11_PARSE(command, argc, argv);

    peach::RandomPlayer::Visits visits;
    int failures = 0;
    // The difference is compared because it survives a wrap: from seed 4294967295, two games use
    // that seed and then 0.
    for (std::uint32_t seed = firstSeed; seed - firstSeed < games; ++seed) {
        // Before the game, so that a crash can be replayed as well.
        std::cout << "seed " << seed << std::endl;
        peach::RandomPlayer player(seed, options, visits);
        const peach::Failure failure = player.play(minutes * 60);
        if (!failure) continue;

        ++failures;
        std::cout << "FAILED: " << *failure << std::endl;
        // The picture needs the player that failed, which is gone at the end of this pass.
        if (!screenshot.empty() && !player.capture().savePng(screenshot)) std::cerr << "No screenshot was written\n";
    }
    printVisits(visits);
    std::cout << failures << " of " << games << " games failed\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
