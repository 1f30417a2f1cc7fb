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
    double target;  ///< the most that its frame may take, in frames of the first case
};

constexpr Case kCases[] = {
    {"sprites/direct", spritesDirect, 1},
    {"sprites/sceneGraph", spritesInSceneGraph, 1.25},
    {"battle/undrawn", battleUndrawn, 0.1},
    {"battle/drawn", battleDrawn, 2},
};

constexpr int kFrames = 600;

/// The usual table, and then each case against its target. Of several repetitions the least disturbed one counts.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            double& best = times.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
            best = std::min(best, run.GetAdjustedRealTime());
        }
    }

    void Finalize() override {
        const auto direct = times.find(kCases[0].name);
        if (direct == times.end()) return;
        for (const Case& each : kCases) {
            const auto time = times.find(each.name);
            if (time == times.end() || time == direct) continue;
            const double ratio = time->second / direct->second;
            std::printf("%-20s %6.3f x direct, %s its target of %g\n", each.name, ratio,
                        ratio <= each.target ? "within" : "OVER", each.target);
        }
    }

private:
    std::map<std::string, double> times;
};

}  // namespace
}  // namespace peach

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const peach::Case& each : peach::kCases) {
        benchmark::RegisterBenchmark(each.name, each.run)
            ->Iterations(peach::kFrames)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    peach::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
