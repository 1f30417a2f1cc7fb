#include "app/Wiring.h"

#include "battle/scene/LoadingGameScene.h"
#include "battle/tutorial/GuideLayer.h"
#include "foundation/ui/Routes.h"

namespace peach {

void connectRoutes() {
    auto& routes = Routes::getInstance();
    routes.battleLoader = LoadingGameScene::createScene;
    routes.haveGuide = GuideLayer::haveGuide;
}

}  // namespace peach
