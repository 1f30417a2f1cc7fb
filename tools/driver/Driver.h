#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "platform/graphics/Bitmap.h"
#include "platform/scene/Touch.h"

namespace peach {

class Offscreen;
class PeachGuard;

/// Why something could not be done; empty if it was.
using Failure = std::optional<std::string>;

/// Plays the real game without a window, as fast as it can. Time passes only when the driver is told to let it, and
/// the wall clock moves with the frames, so the same steps give the same game. There is one driver at a time.
class Driver {
public:
    using Lines = std::vector<std::string>;

    /// How long the game is given to get somewhere, unless the caller knows better.
    static constexpr float kPatienceSeconds = 30;

    Driver();
    ~Driver();

    // The game's life.

    /// Ends any game and sets up a new one, ready to be launched, with the wall clock at `epochSeconds`.
    [[nodiscard]] Failure prepare(const Settings& settings, std::int64_t epochSeconds);

    /// Starts the first scene, unless that has been done.
    void launch();
    void enterBackground();
    void enterForeground();
    void quit();

    // Time.

    void frames(int count);

    /// Calls `watcher` after every frame from now on.
    void watchFrames(std::function<void()> watcher) { frameWatcher = std::move(watcher); }

    void wait(float seconds);

    /// How long the game has run.
    float getSeconds() const;

    /// Runs until `condition` holds and no scene change is under way. False if the time or the game ends first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    // Input. Each event is followed by one frame.

    void down(Vec2 point) { touch(TouchPhase::Began, point); }
    void move(Vec2 point) { touch(TouchPhase::Moved, point); }
    void up(Vec2 point) { touch(TouchPhase::Ended, point); }
    void tap(Vec2 point);

    /// Puts a finger down, slides it evenly and lifts it.
    void drag(Vec2 from, Vec2 to, float seconds = 0.25f);

    /// Taps the centre of the widget that `findShownWidget` gives. False if there is none.
    [[nodiscard]] bool tryPress(std::string_view path);

    void back();
    void type(std::string_view text);
    void erase();
    void enter();

    // What the game has put out. Each list holds what has come since it was last taken.

    Lines takeSounds();
    Lines takeAnalytics();
    Lines takeWarnings();

    /// The warnings that are about missing or malformed assets.
    Lines takeAssetFaults();

    /// The screen's pixels; none if nothing here can draw.
    Bitmap capture();

private:
    void touch(TouchPhase phase, Vec2 point);
    void listen();

    Lines analytics;
    Lines warnings;
    Lines assetFaults;
    std::function<void()> frameWatcher;
    std::int64_t frameCount = 0;
    bool launched = false;
    std::unique_ptr<Offscreen> offscreen;
    std::unique_ptr<PeachGuard> game;
};

}  // namespace peach
