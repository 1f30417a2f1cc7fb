/*
 * Fades the logo in for one second and waits two more, then builds the loading scene and changes
 * to it, all in one action on the sprite.
 */
#include "foundation/app/LogoScene.h"

#include "foundation/app/StratLoadingScene.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/Sprite.h"

namespace peach {

Scene* LogoScene::createScene() {
    return make<Scene>(make<LogoScene>());
}

void LogoScene::init() {
    addChild(make<ColorLayer>(colors::kWhite));

    auto* logo = addChildAt({240, 470}, make<Sprite>("kavlo_logo.png"), 1);
    logo->setScale(0.7f);
    logo->setOpacity(0);
    logo->run(sequence(fadeIn(1), after(2, [] { changeScene(StratLoadingScene::createScene()); })));
}

}  // namespace peach
