#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "foundation/data/GameDateManager.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Stage.h"
#include "tools/bench/Cases.h"
#include "tools/bench/Rig.h"
#include "tools/driver/Arena.h"
#include "tools/driver/SceneSearch.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOrdinaryLevel = 24;
constexpr int kBossLevel = 20;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Loads the level for a player who is a match for it.
bool loadLevel(Driver& driver, int level) {
    S_UserInfo player = GameDateManager::getInstance().getUserInfo();
    player.currentCustom = level;
    player.selectedFruits = {Enum_FruitName::Peach, Enum_FruitName::Rambutan};
    player.fruits[Enum_FruitName::Rambutan].count = Arena::kAmmo;
    player.fruits[Enum_FruitName::Rambutan].level = level / 10;
    return loadBattle(driver, player, std::nullopt);
}

/// Goes back to the map as a player does, by the result's button.
bool leaveBattle(Driver& driver) {
    return driver.runUntil([] { return findShownWidget("returnBtn") != nullptr; }) && driver.tryPress("returnBtn");
}

/// The time that each frame of the boss level takes to play and to draw.
std::vector<double> timeBossFight(benchmark::State& state) {
    std::vector<double> times;
    Rig rig(state);
    if (!rig || !loadLevel(rig.driver, kBossLevel)) return times;
    rig.screen->drawStage();

    Clock::time_point start;
    Stage::getInstance().everyFrame([&] { start = Clock::now(); });
    rig.driver.watchFrames([&] {
        rig.screen->drawStage();
        times.push_back(secondsSince(start));
    });
    autoplay(rig.driver);
    times.pop_back();  // that one builds the result screen, when the fight is over
    return times;
}

/// A line of /proc/self/status, in megabytes.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

void ordinaryLevel(benchmark::State& state) {
    Rig rig(state);
    if (!rig) return;
    if (!loadLevel(rig.driver, kOrdinaryLevel)) return state.SkipWithError("the battle did not start");

    for ([[maybe_unused]] auto once : state) {
        const float before = rig.driver.getSeconds();
        const Clock::time_point start = Clock::now();
        autoplay(rig.driver);
        state.counters["realTime"] = (rig.driver.getSeconds() - before) / secondsSince(start);
    }
}

void bossFight(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        // The fight is the same every time, so of several runs each frame's least disturbed one counts.
        std::vector<double> best = timeBossFight(state);
        for (int run = 1; run < 3; ++run) {
            const std::vector<double> again = timeBossFight(state);
            if (best.empty() || again.size() != best.size()) return state.SkipWithError("the fight did not repeat");
            std::ranges::transform(best, again, best.begin(), std::ranges::min);
        }
        std::ranges::sort(best);
        state.counters["worstFrame"] = best.back() / best[best.size() / 2];
    }
}

void memory(benchmark::State& state) {
    constexpr std::array kLap{1, 6, 17, 26, 31, 38, 47, 50, 48, 14};
    constexpr int kLaps = 5;

    Rig rig(state);
    if (!rig) return;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::getInstance().openDevice();
    rig.screen->drawStage();
    const double emptyWindow = megabytes("VmRSS:");

    int frames = 0;
    rig.driver.watchFrames([&] {
        if (++frames % (2 * kFramesPerSecond) == 0) rig.screen->drawStage();
    });
    for ([[maybe_unused]] auto once : state) {
        std::array<double, kLaps> afterLap{};
        changeScene(GameEndLoadingScene::createScene(Enum_Jump_Scene::LevelMap));
        for (double& resident : afterLap) {
            for (const int level : kLap) {
                rig.driver.wait(6);
                if (!loadLevel(rig.driver, level)) return state.SkipWithError("a battle did not start");
                autoplay(rig.driver);
                if (!leaveBattle(rig.driver)) return state.SkipWithError("the result had no way back to the map");
            }
            resident = megabytes("VmRSS:");
        }
        state.counters["peakMB"] = megabytes("VmHWM:") - emptyWindow;
        state.counters["growthMB"] = afterLap.back() - afterLap[1];
    }
}

}  // namespace peach
