/*
 * Runs the game from the command line: options overwrite the default settings, the settings are
 * applied, and the window runs until the game ends. Failures end as one line on stderr and a
 * non-zero exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/PeachGuard.h"
#include "platform/shell/Window.h"

namespace {

constexpr int kUsageError = 2;

void complain(const std::string& reason) {
    std::fprintf(stderr, "peachguard: %s\n", reason.c_str());
}

int play(int argc, char** argv) {
    peach::Settings settings;

    CLI::App command{"Peach Guard: fire fruit at the monsters of the Journey to the West.", "peachguard"};
    command.add_option("--server", settings.server, "The leaderboard server; without one the game plays offline")
        ->type_name("ADDRESS[:PORT]");
    command.add_option("--save-dir", settings.saveDir, "Where the profile is kept")->type_name("DIR");
    command.add_option("--assets", settings.assetDir, "The asset folder")->type_name("DIR");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // `Success` derives from `ParseError`, so it has to be caught first, or `--help` would end
        // as a usage error with code 2.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        complain(error.what());
        return kUsageError;
    }

    // Built before the settings are applied, so the save-failure callback is in place when the
    // store opens. Its destructor also runs on the early return below.
    peach::PeachGuard game(settings);
    if (const auto problem = peach::applySettings(settings)) {
        complain(*problem);
        return EXIT_FAILURE;
    }
    return peach::runInWindow(game, peach::PeachGuard::kWindowTitle);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}
