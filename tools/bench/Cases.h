#pragma once

#include <benchmark/benchmark.h>

// An iteration of any case is one frame.

namespace peach {

/// A full-screen picture and 400 turning sprites, in one call to SDL. The others are measured against this.
void spritesDirect(benchmark::State& state);

/// The same, as nodes with actions.
void spritesInSceneGraph(benchmark::State& state);

/// Forty monsters under an unbroken burst of pineapples.
void battleUndrawn(benchmark::State& state);
void battleDrawn(benchmark::State& state);

}  // namespace peach
