/*
 * Runs the game as a line-by-line service. The options are parsed, the driver is prepared once,
 * and then each line of standard input is run as a command on that same driver, so that later
 * commands find what earlier ones left.
 */
#include <cstdlib>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/driver/Commands.h"

namespace {

/// The wall clock counts nanoseconds, and overflows in the year 2262.
constexpr std::int64_t kLatestStart = 9'000'000'000;

}  // namespace

int main(int argc, char** argv) {
    peach::Settings settings;
    std::int64_t now = std::time(nullptr);
    bool strict = false;

    CLI::App command{"Plays Peach Guard without a window: one command a line in, one line of JSON out.", "drive"};
    command.add_option("--save-dir", settings.saveDir, "Where the profile is kept")->type_name("DIR")->required();
    command.add_option("--now", now, "Where the wall clock starts")
        ->type_name("EPOCH_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, kLatestStart));
    command.add_option("--server", settings.server, "The leaderboard server")->type_name("ADDRESS[:PORT]");
    command.add_option("--assets", settings.assetDir, "The asset folder")->type_name("DIR");
    command.add_flag("--strict", strict, "Fail a command during which an asset is found missing");
    CLI11_PARSE(command, argc, argv);

    peach::Driver driver;
    // A failure converts to true. Its message goes to the error stream, which keeps standard
    // output for the answers.
    if (const peach::Failure failure = driver.prepare(settings, now)) {
        std::cerr << "drive: " << *failure << '\n';
        return EXIT_FAILURE;
    }

    const auto strictness = strict ? peach::Strictness::Strict : peach::Strictness::Lenient;
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes every answer, so a program at the other end of a pipe can wait for it
        // before it sends the next command.
        std::cout << peach::runCommand(driver, line, strictness) << std::endl;
    }
    return EXIT_SUCCESS;
}
