/*
 * Spreads the set-up of a mini-game over the steps of a counter. The play state comes first, then
 * the animations, the three layers and the scene, and the last step enters it.
 */
#include "special/common/SpecialLoadingScene.h"

#include "battle/scene/Countdown.h"
#include "battle/shots/FruitShot.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/Routes.h"
#include "platform/animation/Animations.h"
#include "platform/core/Log.h"
#include "special/common/SpecialGamingDate.h"

namespace peach {

bool SpecialLoadingScene::prepareGame() {
    game.initInfo();
    return true;
}

void SpecialLoadingScene::loading() {
    auto& animations = Animations::getInstance();
    switch (loadingCount) {
        case 10:
            // Has to be the first step, since step 40 reads the fruit on trial from the profile
            // loaded here. Giving up returns at once and skips the base call below.
            if (!prepareGame()) return giveUp();
            animations.load(Countdown::kFile);
            break;
        case 20: loadTargets(); break;
        case 30: animations.load("gunAnimation/storageAnimation"); break;
        case 40: FruitShot::loadAnimations(game.userInfo.trialFruit); break;
        case 50: animations.load("gunAnimation/gunAnimation"); break;
        case 60: layers.emplace_back(createMonsterLayer()); break;
        case 70: layers.emplace_back(createIconLayer()); break;
        case 80: layers.emplace_back(createGunLayer()); break;
        case 90: nextScene = make<Scene>(createGameScene()); break;
        case kLastStep: enterNextScene(); break;
    }
    // Runs on steps without a case too, such as 11.
    BaseLoadingLayer::loading();
}

void SpecialLoadingScene::giveUp() {
    Log::warning(Tool::formatString("The data file of level %d holds nothing to play", game.userInfo.currentCustom));
    freeMemory();
    changeScene(routes().levelMap(Enum_Jump_Scene::LevelMap));
}

}  // namespace peach
