#pragma once

#include <memory>

#include <benchmark/benchmark.h>

#include "platform/shell/Offscreen.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {

/// What every case runs on: the game on a fresh save, and a screen that nobody sees.
class Rig {
public:
    /// Marks the case as failed if either cannot be had.
    explicit Rig(benchmark::State& state) {
        Settings settings;
        settings.saveDir = saveFolder.getPath();
        const Failure failure = driver.prepare(settings, 0);
        if (!failure) screen = Offscreen::open({.loading = Canvas::Loading::AtOnce});
        if (!screen) state.SkipWithError(failure.value_or("nothing here can draw").c_str());
    }

    explicit operator bool() const { return screen != nullptr; }

    /// The screen outlives everything that was drawn on it.
    ~Rig() { driver.quit(); }

    TemporaryFolder saveFolder;
    Driver driver;
    std::unique_ptr<Offscreen> screen;
};

}  // namespace peach
