/*
 * Readies a visit and loads the looks of stones and holes. It answers false when no puzzle could
 * be read, since there would be no board to set.
 */
#include "special/sokoban/SokobanLoadingScene.h"

#include "platform/animation/Animations.h"
#include "special/sokoban/PieceLooks.h"

namespace peach {

Scene* SokobanLoadingScene::createScene() {
    return wrapInScene(make<SokobanLoadingScene>());
}

bool SokobanLoadingScene::prepareGame() {
    auto& state = SokobanGamingDate::getInstance();
    state.setSokoban();
    return !state.puzzles.empty();
}

void SokobanLoadingScene::loadTargets() {
    Animations::getInstance().load(kColourRingFile);
    Animations::getInstance().load(kPieceFile);
}

}  // namespace peach
