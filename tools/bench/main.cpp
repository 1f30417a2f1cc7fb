#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "tools/bench/Cases.h"

namespace peach {
namespace {

struct Case {
    const char* name;
    void (*run)(benchmark::State&);
    int iterations;
};

constexpr int kFrames = 600;

// clang-format off
constexpr Case kCases[] = {
    {"memory",             memory,              1},  // first, before any other case has raised the peak
    {"sprites/direct",     spritesDirect,       kFrames},
    {"sprites/sceneGraph", spritesInSceneGraph, kFrames},
    {"battle/undrawn",     battleUndrawn,       kFrames},
    {"battle/drawn",       battleDrawn,         kFrames},
    {"crowd/10",           smallCrowd,          kFrames},
    {"crowd/200",          hugeCrowd,           kFrames},
    {"level",              ordinaryLevel,       1},
    {"boss",               bossFight,           1},
};

/// A figure is a case's time or one of its counters.
struct Target {
    const char* figure;
    const char* dividedBy;
    double limit;
    bool isLeast = false;
};

constexpr Target kTargets[] = {
    {"sprites/sceneGraph", "sprites/direct", 1.25},
    {"battle/undrawn",     "sprites/direct", 0.1},
    {"battle/drawn",       "sprites/direct", 2},
    {"crowd/200",          "crowd/10",       20},
    {"realTime",           nullptr,          200, true},
    {"worstFrame",         nullptr,          4},
    {"peakMB",             nullptr,          100},
    {"growthMB",           nullptr,          2},
};
// clang-format on

/// The usual table, and then each figure against its target. Of several repetitions the least disturbed time counts.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            double& best = figures.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
            best = std::min(best, run.GetAdjustedRealTime());
            figures.insert(run.counters.begin(), run.counters.end());
        }
    }

    void Finalize() override {
        for (const Target& target : kTargets) {
            if (!figures.contains(target.figure) || (target.dividedBy && !figures.contains(target.dividedBy))) continue;
            const double value = figures[target.figure] / (target.dividedBy ? figures[target.dividedBy] : 1);
            const bool isMet = target.isLeast ? value >= target.limit : value <= target.limit;
            std::printf("%-20s %9.3f %-16s %s its target of %g\n", target.figure, value,
                        target.dividedBy ? ("x " + std::string(target.dividedBy)).c_str() : "",
                        isMet ? "meets" : "MISSES", target.limit);
        }
    }

private:
    std::map<std::string, double> figures;
};

}  // namespace
}  // namespace peach

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const peach::Case& each : peach::kCases) {
        benchmark::RegisterBenchmark(each.name, each.run)
            ->Iterations(each.iterations)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    peach::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
