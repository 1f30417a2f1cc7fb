/*
 * Ties the game's life to the stage. Construction registers the screen routes and the save-failure
 * callback, so both stand before `launch` runs the first scene. Going to the background stops the
 * loop before analytics hears of it, and coming back restarts the loop first.
 */
#include "app/PeachGuard.h"

#include "app/Wiring.h"
#include "foundation/app/StratLoadingScene.h"
#include "platform/host/Analytics.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

constexpr std::string_view kAnalyticsChannel = "0id";

}  // namespace

PeachGuard::PeachGuard(const Settings& settings) : analyticsKey(settings.analyticsKey) {
    connectRoutes();
    connectSaveNotice();
}

PeachGuard::~PeachGuard() {
    // The scenes go first, while the services that they use still stand.
    Stage::getInstance().clear();
    destroySingletons();
}

void PeachGuard::launch() {
    auto& stage = Stage::getInstance();
    stage.run(StratLoadingScene::createScene());
    // Analytics gets its turn from the stage's frame callback, and the lambda captures nothing, so
    // it holds no pointer to this object.
    stage.everyFrame([] { Analytics::getInstance().service(); });
    Analytics::getInstance().start(analyticsKey, kAnalyticsChannel);
}

void PeachGuard::enterBackground() {
    Stage::getInstance().stopLoop();
    Analytics::getInstance().enterBackground();
}

void PeachGuard::enterForeground() {
    Stage::getInstance().startLoop();
    Analytics::getInstance().enterForeground();
}

}  // namespace peach
