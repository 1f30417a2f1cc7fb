#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Node.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TemporaryFolder.h"

namespace peach {

/// Plays one game with no idea of what it is doing. The seed decides the save that it starts from, and all that it
/// does.
class RandomPlayer {
public:
    /// Game time by the class of the screen on which it was spent.
    using Visits = std::map<std::string, float>;

    struct Options {
        std::string server;
        bool narrates = false;  ///< prints each move
    };

    RandomPlayer(std::uint32_t seed, Options options, Visits& visits);

    /// Plays for that long, and then on until it has left the screen that it is on. A missing asset is a failure, and
    /// so is a screen that it cannot get out of.
    [[nodiscard]] Failure play(float seconds);

    Bitmap capture() { return driver.capture(); }

private:
    Failure start();
    Failure relaunch();
    void makeVeteran();
    Failure watchScreen(float seconds);

    void move();
    void pressAnything();
    void tapAnywhere();
    void dragAnywhere();
    void shoot();
    void interrupt();
    void narrate(const std::string& what) const;

    /// 0 to `bound` - 1. The standard distributions differ from library to library, and seeds should not.
    int below(int bound) { return static_cast<int>(chance() % static_cast<unsigned>(bound)); }
    Vec2 anyPoint();

    std::mt19937 chance;
    Options options;
    Visits& visits;
    TemporaryFolder saveFolder;
    Driver driver;
    std::int64_t now = 1'715'774'400;  ///< as of the last launch

    Weak<Scene> scene;
    float secondsOnScene = 0;
    int shotsLeft = 0;  ///< of a spell in which it only fights, so that battles get somewhere
};

}  // namespace peach
