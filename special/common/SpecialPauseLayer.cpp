/*
 * Shows the pause half of a layout that it shares with the result panel, and turns the player's
 * choice into a notice or a new scene. Resuming and leaving are posted as notices, which the
 * running scene observes, so the panel needs no pointer to it.
 */
#include "special/common/SpecialPauseLayer.h"

#include "foundation/data/Tool.h"
#include "foundation/ui/JumpLoadingScenes.h"
#include "platform/scene/Notifications.h"
#include "platform/widgets/ImageView.h"
#include "special/common/SpecialScene.h"

namespace peach {

void SpecialPauseLayer::init() {
    const Widget* panel = showLayout("FruitUI/specialEnd.json", "Panel_5");
    panel->find("winLayer")->setVisible(false);

    Widget* board = panel->find("stopLayer");
    board->setVisible(true);
    pauseInfo = board->find<ImageView>("pauseInfo");
    connectButtons(*board);
}

void SpecialPauseLayer::initInfo(int level) {
    // `init` must have run, as it finds the picture. Level 3 shows `info_3.png`.
    pauseInfo->setPicture(Tool::formatString("FruitUI/selectCustoms/specialCustom/info_%d.png", level));
}

void SpecialPauseLayer::resumeLevel() {
    Notifications::post(SpecialScene::kResumeNotice, this);
}

void SpecialPauseLayer::freeLevel() {
    Notifications::post(SpecialScene::kLeaveNotice, this);
}

Scene* SpecialPauseLayer::createRestartScene() const {
    return GameEndLoadingScene::createScene(Enum_Jump_Scene::TrialList);
}

Scene* SpecialPauseLayer::createMenuScene() const {
    return GameEndLoadingScene::createScene(Enum_Jump_Scene::LevelMap);
}

}  // namespace peach
