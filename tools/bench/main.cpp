#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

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

/// Whether the figure is better the larger it is.
bool isLeast(std::string_view figure) {
    const auto* target = std::ranges::find_if(kTargets, [&](const Target& each) { return each.figure == figure; });
    return target != std::end(kTargets) && target->isLeast;
}

/// The usual table, and then each figure against its target. Of several repetitions the least disturbed counts: for
/// each time and counter the best that any repetition reached.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            keepBest(run.run_name.function_name, run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) keepBest(name, counter.value);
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
    void keepBest(const std::string& figure, double value) {
        const auto [kept, isFirst] = figures.try_emplace(figure, value);
        if (!isFirst) kept->second = isLeast(figure) ? std::max(kept->second, value) : std::min(kept->second, value);
    }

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
