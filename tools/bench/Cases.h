#pragma once

#include <benchmark/benchmark.h>

namespace peach {

// An iteration of these is one frame.

/// A full-screen picture and 400 turning sprites, in one call to SDL. The others are measured against this.
void spritesDirect(benchmark::State& state);

/// The same, as nodes with actions.
void spritesInSceneGraph(benchmark::State& state);

/// Forty monsters under an unbroken burst of pineapples.
void battleUndrawn(benchmark::State& state);
void battleDrawn(benchmark::State& state);

/// The same with ten monsters, and with two hundred.
void smallCrowd(benchmark::State& state);
void hugeCrowd(benchmark::State& state);

// An iteration of these is the whole case, which reports its figures as counters.

/// An ordinary level, played by the bot without drawing: "realTime" is how many times faster than a player it goes.
void ordinaryLevel(benchmark::State& state);

/// A drawn boss fight: "worstFrame" is its dearest frame, in median frames.
void bossFight(benchmark::State& state);

/// The menus, and fifty battles in a row: "peakMB" is above an empty window, "growthMB" between two laps of the same
/// levels.
void memory(benchmark::State& state);

}  // namespace peach
