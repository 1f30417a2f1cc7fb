/*
 * Advances the game by hand, one frame at a time. Waiting, input and runUntil() all pass time
 * through frames(), which moves the wall clock, steps the stage and then calls the watcher. Input
 * is handed over first and then given a frame, so the caller sees its effect. prepare() has to
 * come before launch() and the background calls, since they use the game it makes. Log and
 * analytics lines gather in lists that outlast quit() and are emptied by the take methods.
 */
#include "tools/driver/Driver.h"

#include <chrono>
#include <utility>

#include "app/PeachGuard.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/LogAnalytics.h"
#include "platform/scene/Stage.h"
#include "platform/shell/Offscreen.h"
#include "platform/widgets/TextInput.h"
#include "tools/driver/SceneSearch.h"

namespace peach {
namespace {

int toFrames(float seconds) {
    // Adding half a frame before the division rounds to the nearest frame, so a wait of less than
    // half a frame runs none.
    return static_cast<int>((toTicks(seconds) + kTicksPerFrame / 2) / kTicksPerFrame);
}

/// A frame is no whole number of the clock's units, so its length is the difference of two of these.
WallClock::TimePoint::duration timeOfFrame(std::int64_t frame) {
    const std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>> time(frame);
    // The cast cuts off fractions, but differences of these totals do not add up the error. At 60
    // frames a second on a microsecond clock, the first three frames would last 16666, 16667 and
    // 16667, together exactly 50000.
    return std::chrono::duration_cast<WallClock::TimePoint::duration>(time);
}

}  // namespace

Driver::Driver() = default;

Driver::~Driver() {
    quit();
}

Failure Driver::prepare(const Settings& settings, std::int64_t epochSeconds) {
    quit();
    // Listening, the clock and the random seed come before the game is made, so that its
    // constructor already runs under them and its warnings are caught.
    listen();
    WallClock::getInstance().set(WallClock::TimePoint(std::chrono::seconds(epochSeconds)));
    seedRandom(epochSeconds);
    game = std::make_unique<PeachGuard>(settings);
    return applySettings(settings);
}

void Driver::listen() {
    Log::getInstance().setSink([this](LogLevel level, const std::string& message) {
        if (level != LogLevel::Debug) warnings.push_back(message);
        // An asset fault goes into both lists, and taking one list leaves the other as it is.
        if (level == LogLevel::AssetFault) assetFaults.push_back(message);
    });
    Analytics::install(std::make_unique<LogAnalytics>([this](const std::string& line) { analytics.push_back(line); }));
}

void Driver::launch() {
    if (!std::exchange(launched, true)) game->launch();
}

void Driver::enterBackground() {
    game->enterBackground();
}

void Driver::enterForeground() {
    game->enterForeground();
}

void Driver::quit() {
    game.reset();
    offscreen.reset();
    launched = false;
    frameCount = 0;
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame, ++frameCount) {
        WallClock::getInstance().advance(timeOfFrame(frameCount + 1) - timeOfFrame(frameCount));
        Stage::getInstance().step();
        if (frameWatcher) frameWatcher();
    }
}

void Driver::wait(float seconds) {
    frames(toFrames(seconds));
}

float Driver::getSeconds() const {
    return static_cast<float>(frameCount) / kFramesPerSecond;
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    const Stage& stage = Stage::getInstance();
    // The condition is not called during a scene change. It is tested once more after the last
    // frame, and zero seconds still give it one test.
    for (int framesLeft = toFrames(seconds); stage.isChangingScene() || !condition(); --framesLeft) {
        if (framesLeft == 0 || stage.hasEnded()) return false;
        frames(1);
    }
    return true;
}

void Driver::touch(TouchPhase phase, Vec2 point) {
    Stage::getInstance().touch(phase, point);
    frames(1);
}

void Driver::tap(Vec2 point) {
    down(point);
    up(point);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step keeps the division below valid and makes even the shortest drag arrive at
    // its end before the finger lifts.
    const int steps = std::max(toFrames(seconds), 1);
    down(from);
    for (int step = 1; step <= steps; ++step)
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    up(to);
}

bool Driver::tryPress(std::string_view path) {
    const Widget* widget = findShownWidget(path);
    // The tap runs two frames, in which the widget may go away, so afterwards the pointer is only
    // compared with null.
    if (widget) tap(centreOnScreen(*widget));
    return widget != nullptr;
}

void Driver::back() {
    Stage::getInstance().releaseKey(KeyCode::Back);
    frames(1);
}

void Driver::type(std::string_view text) {
    TextInput::getInstance().insert(text);
    frames(1);
}

void Driver::erase() {
    TextInput::getInstance().erase();
    frames(1);
}

void Driver::enter() {
    TextInput::getInstance().enter();
    frames(1);
}

Driver::Lines Driver::takeSounds() {
    return Audio::getInstance().takePlayedFiles();
}

Driver::Lines Driver::takeAnalytics() {
    return std::exchange(analytics, {});
}

Driver::Lines Driver::takeWarnings() {
    return std::exchange(warnings, {});
}

Driver::Lines Driver::takeAssetFaults() {
    return std::exchange(assetFaults, {});
}

Bitmap Driver::capture() {
    // Opened at the first capture and kept until quit(); if opening fails, the next capture tries
    // again.
    if (!offscreen) offscreen = Offscreen::open();
    return offscreen ? offscreen->capture() : Bitmap();
}

}  // namespace peach
