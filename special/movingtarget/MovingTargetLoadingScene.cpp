/*
 * Draws the kinds of the three rows, then loads the banner and the animations of just those kinds,
 * so `prepareGame` has to come before `loadTargets`.
 */
#include "special/movingtarget/MovingTargetLoadingScene.h"

#include "platform/animation/Animations.h"

namespace peach {

Scene* MovingTargetLoadingScene::createScene() {
    return wrapInScene(make<MovingTargetLoadingScene>());
}

bool MovingTargetLoadingScene::prepareGame() {
    MovingTargetGamingDate::getInstance().setMovtingTaget();
    return true;
}

void MovingTargetLoadingScene::loadTargets() {
    Animations::getInstance().load(ScoreScene::kBannerFile);
    for (const auto& [row, kind] : MovingTargetGamingDate::getInstance().rowKinds) SpecialMonster::loadKind(kind);
}

}  // namespace peach
