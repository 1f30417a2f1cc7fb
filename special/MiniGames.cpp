#include "special/MiniGames.h"

#include "special/bobble/BobbleLoadingScene.h"
#include "special/bowling/BowlingLoadingScene.h"

namespace peach {

Scene* createMiniGameLoader(int level) {
    switch (level) {
        case BowlingGamingDate::kLevel: return BowlingLoadingScene::createScene();
        case BobbleGamingDate::kLevel: return BobbleLoadingScene::createScene();
        default: return nullptr;
    }
}

}  // namespace peach
