// Kills a process that does nothing but save, over and over, and checks each time what it has left on the disk.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/data/GameDateManager.h"
#include "platform/io/KeyValueStore.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What the saving process tells its killer, through memory that they share.
struct Progress {
    std::atomic<int> saved = 0;  ///< the last generation whose save has returned
    std::atomic<Clock::duration> saveTime{};
};

/// Writes the generation into records that are saved one after the other, so that half a save would show.
void stamp(S_UserInfo& user, int generation) {
    user.copper = user.gold = user.bestPvpScore = generation;
    user.nickname = "P" + std::to_string(generation % 100'000);  // within the six characters of a name
    for (const Enum_PropsName prop : kBattleProps) user.props[prop].count = generation % 90;
    user.fruits[Enum_FruitName::Pear].count = generation % 900;
    user.customs[1].bestScore = generation;
}

/// Saving a profile with the stamp of the generation that it has must change nothing.
bool isWhole(S_UserInfo user) {
    const KeyValueStore::Values loaded = KeyValueStore::getInstance().getValues();
    stamp(user, user.copper);
    GameDateManager::getInstance().setUserInfo(user);
    return KeyValueStore::getInstance().getValues() == loaded;
}

[[noreturn]] void saveForever(Progress& progress) {
    GameDateManager& data = GameDateManager::getInstance();
    for (S_UserInfo user = data.getUserInfo();;) {
        const auto start = Clock::now();
        stamp(user, progress.saved + 1);
        data.setUserInfo(user);
        progress.saveTime = Clock::now() - start;
        ++progress.saved;
    }
}

class Killer {
public:
    Killer() { settings.saveDir = folder.getPath(); }

    Failure run(int kills) {
        if (Failure failure = restart()) return failure;
        S_UserInfo user = GameDateManager::getInstance().getUserInfo();
        stamp(user, 0);
        GameDateManager::getInstance().setUserInfo(user);

        for (int kill = 1; kill <= kills; ++kill) {
            Failure failure = killSaver();
            if (!failure) failure = inspect();
            if (failure) return "kill " + std::to_string(kill) + ": " + *failure;
        }
        std::cout << kills << " kills in " << progress.saved << " saves: " << halfWritten
                  << " left a new file beside the old one, " << betweenRenames
                  << " fell between the renames, and every profile loaded whole\n";
        return {};
    }

private:
    static Progress& shareProgress() {
        void* page = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) std::abort();
        return *std::construct_at(static_cast<Progress*>(page));
    }

    Failure restart() { return driver.prepare(settings, 0); }

    /// The saver takes over the game that is loaded here. It is timed at one save, and dies somewhere in the next two.
    Failure killSaver() {
        const int before = progress.saved;
        const pid_t saver = ::fork();
        if (saver < 0) return "no process could be started";
        if (saver == 0) saveForever(progress);

        while (progress.saved == before) {
            if (::waitpid(saver, nullptr, WNOHANG) != 0) return "the saver has died by itself";
            std::this_thread::sleep_for(50us);
        }
        std::this_thread::sleep_for(progress.saveTime.load() * std::uniform_real_distribution(0.0, 2.0)(chance));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        return {};
    }

    Failure inspect() {
        halfWritten += std::filesystem::exists(folder.getPath() / "save.json.next");
        betweenRenames += !std::filesystem::exists(folder.getPath() / "save.json");
        if (Failure failure = restart()) return failure;

        const S_UserInfo user = GameDateManager::getInstance().getUserInfo();
        if (std::filesystem::exists(folder.getPath() / "save.json.damaged-1")) return "the save file is damaged";
        if (user.copper != progress.saved && user.copper != progress.saved + 1) {
            return "generation " + std::to_string(user.copper) + " was loaded after " + std::to_string(progress.saved);
        }
        if (!isWhole(user)) return "the profile is a mixture of two saves";
        progress.saved = user.copper;
        return {};
    }

    TemporaryFolder folder;
    Settings settings;
    Driver driver;
    Progress& progress = shareProgress();
    std::mt19937 chance{std::random_device()()};
    int halfWritten = 0;
    int betweenRenames = 0;
};

}  // namespace
}  // namespace peach

int main(int argc, char** argv) {
    int kills = 1000;
    CLI::App command{"Kills the game while it saves, and checks that the profile survives.", "kill-saves"};
    command.add_option("--kills", kills, "How often")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    const peach::Failure failure = peach::Killer().run(kills);
    if (failure) std::cerr << "kill-saves: " << *failure << '\n';
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
