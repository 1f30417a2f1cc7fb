/*
 * Runs the loading screens that build the next scene partway along the bar and switch to it at the
 * last step. The shared loading() drives this, and each subclass only decides in createNextScene
 * which route to build.
 */
#include "foundation/ui/JumpLoadingScenes.h"

#include "foundation/ui/Routes.h"

namespace peach {
namespace {

constexpr int kBuildStep = 50;
constexpr float kSecondChainDelay = 0.5f;

}  // namespace

void JumpLoadingLayer::loading() {
    // Both steps are matched exactly. The scene stored at count 50 is the one that the last step
    // shows, so the build step must stay the earlier of the two.
    if (loadingCount == kBuildStep) nextScene = createNextScene();
    if (loadingCount == kLastStep) changeScene(nextScene);
    BaseLoadingLayer::loading();
}

Scene* GameEndLoadingScene::createScene(Enum_Jump_Scene target) {
    auto* layer = make<GameEndLoadingScene>();
    layer->jumpScene(target);
    return wrapInScene(layer);
}

void GameEndLoadingScene::jumpScene(Enum_Jump_Scene target) {
    jumpTarget = target;
    // A second chain of steps beside the base's fills this bar twice as fast as the others.
    beginLoadingAfter(kSecondChainDelay);
}

Scene* GameEndLoadingScene::createNextScene() const {
    using enum Enum_Jump_Scene;
    switch (jumpTarget) {
        case LevelMap:
        case TrialList: return routes().levelMap(jumpTarget);
        case SelectFruit: return routes().fruitSelection();
        case ShopFromSelectFruit:
        case ShopFromLevelMap: return routes().shop(jumpTarget);
        // Targets without a case of their own, such as ShopFromMain, also end at the main menu.
        default: return routes().mainMenu();
    }
}

Scene* HandbookLoadingScene::createScene() {
    return wrapInScene(make<HandbookLoadingScene>());
}

Scene* HandbookLoadingScene::createNextScene() const {
    return routes().handbook();
}

}  // namespace peach
