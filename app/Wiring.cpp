/*
 * Joins screens to the code that opens them: callables go into the shared `Routes` table, so a
 * caller can open a screen without including its header. Both functions only register callbacks,
 * so no screen is built here.
 */
#include "app/Wiring.h"

#include "battle/scene/LoadingGameScene.h"
#include "battle/tutorial/GuideLayer.h"
#include "foundation/ui/Routes.h"
#include "foundation/ui/SaveNotice.h"
#include "meta/fruitselect/SelectFruitScene.h"
#include "meta/handbook/HandbookScene.h"
#include "meta/levelmap/SelectCustom.h"
#include "meta/mainmenu/MainScene.h"
#include "meta/offers/LuxuryLayer.h"
#include "meta/shop/ShopScene.h"
#include "platform/io/KeyValueStore.h"
#include "special/MiniGames.h"

namespace peach {

void connectRoutes() {
    auto& routes = Routes::getInstance();
    routes.mainMenu = MainScene::createScene;
    routes.battleLoader = LoadingGameScene::createScene;
    routes.specialLevelLoader = createMiniGameLoader;
    routes.levelMap = SelectCustom::createScene;
    routes.fruitSelection = [] { return SelectFruitScene::createScene(); };
    routes.shop = ShopScene::createScene;
    routes.handbook = HandbookScene::createScene;
    // The offer is opened on the screen that asks for it, with that screen's own user info.
    routes.openLuxuryOffer = [](BaseScene& screen) { openOffer<LuxuryLayer>(screen, screen.userInfo); };
    routes.haveGuide = GuideLayer::haveGuide;
    routes.openGuide = GuideLayer::open;
}

void connectSaveNotice() {
    // `SaveNotice::show` is passed uncalled; the store calls it when saving begins to fail.
    KeyValueStore::getInstance().onFailureBegins(SaveNotice::show);
}

}  // namespace peach
