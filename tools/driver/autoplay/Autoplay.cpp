/*
 * Waits until a level with a known scene class is running, hires the bot for it and then
 * alternates between the bot's moves and single frames. The loop ends with a result, at the
 * deadline, when another scene takes over or when the stage ends.
 */
#include "tools/driver/autoplay/Autoplay.h"

#include <array>
#include <memory>

#include "battle/scene/GameScene.h"
#include "platform/scene/Stage.h"
#include "special/bobble/BobbleScene.h"
#include "special/bowling/BowlingScene.h"
#include "special/movingtarget/MovingTargetScene.h"
#include "special/sokoban/SokobanScene.h"
#include "special/whackamole/WhackAMoleScene.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneSearch.h"
#include "tools/driver/autoplay/BattleBot.h"
#include "tools/driver/autoplay/ClockBots.h"
#include "tools/driver/autoplay/MarchBots.h"

namespace peach {
namespace {

template <class Screen, class Player>
std::unique_ptr<Bot> hireFor(Driver& driver) {
    return findAll<Screen>().empty() ? nullptr : std::make_unique<Player>(driver);
}

/// Each kind of level with its bot.
constexpr std::array kBots{
    hireFor<GameScene, BattleBot>,           hireFor<SokobanScene, SokobanBot>,
    hireFor<WhackAMoleScene, WhackAMoleBot>, hireFor<MovingTargetScene, MovingTargetBot>,
    hireFor<BowlingScene, BowlingBot>,       hireFor<BobbleScene, BobbleBot>,
};

std::unique_ptr<Bot> hireBot(Driver& driver) {
    for (const auto hire : kBots) {
        if (std::unique_ptr<Bot> bot = hire(driver)) return bot;
    }
    return nullptr;
}

}  // namespace

std::optional<bool> autoplay(Driver& driver, float seconds) {
    // Taken before the wait for the level, so loading uses up part of the same time.
    const float deadline = driver.getSeconds() + seconds;
    std::unique_ptr<Bot> bot;
    // The condition also stores the bot it finds. runUntil() does not call it during a scene
    // change, so no bot is hired for a scene in transition.
    if (!driver.runUntil([&] { return (bot = hireBot(driver)) != nullptr; }, seconds)) return {};

    const Ref<Scene> level = Stage::getInstance().getRunningScene();
    while (driver.getSeconds() < deadline && Stage::getInstance().getRunningScene() == level) {
        // Asked before play(), so that the bot makes no further move once there is a result.
        if (const std::optional<bool> won = bot->getResult()) return won;
        bot->play();
        driver.frames(1);
        if (Stage::getInstance().hasEnded()) break;
    }
    return {};
}

}  // namespace peach
