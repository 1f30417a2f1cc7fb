/*
 * Creates the loading scene and adds the two animation sets of this game, the score banner and the
 * mole.
 */
#include "special/whackamole/WhackAMoleLoadingScene.h"

#include "platform/animation/Animations.h"

namespace peach {

Scene* WhackAMoleLoadingScene::createScene() {
    return wrapInScene(make<WhackAMoleLoadingScene>());
}

void WhackAMoleLoadingScene::loadTargets() {
    Animations::getInstance().load(ScoreScene::kBannerFile);
    SpecialMonster::loadKind(WhackAMoleMonster::kKind);
}

}  // namespace peach
