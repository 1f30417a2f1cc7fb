/*
 * Picks the loading scene of a mini-game by comparing the level with the constant that each game
 * declares. A level that matches none of them gives null, so a caller has to test the result
 * before using it.
 */
#include "special/MiniGames.h"

#include "special/bobble/BobbleLoadingScene.h"
#include "special/bowling/BowlingLoadingScene.h"
#include "special/movingtarget/MovingTargetLoadingScene.h"
#include "special/sokoban/SokobanLoadingScene.h"
#include "special/whackamole/WhackAMoleLoadingScene.h"

namespace peach {

Scene* createMiniGameLoader(int level) {
    switch (level) {
        case SokobanGamingDate::kLevel: return SokobanLoadingScene::createScene();
        case WhackAMoleGamingDate::kLevel: return WhackAMoleLoadingScene::createScene();
        case BowlingGamingDate::kLevel: return BowlingLoadingScene::createScene();
        case MovingTargetGamingDate::kLevel: return MovingTargetLoadingScene::createScene();
        case BobbleGamingDate::kLevel: return BobbleLoadingScene::createScene();
        default: return nullptr;
    }
}

}  // namespace peach
