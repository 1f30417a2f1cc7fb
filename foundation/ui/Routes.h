#pragma once

#include <functional>

#include "foundation/ui/JumpScene.h"
#include "platform/core/Singleton.h"

namespace peach {

class BaseScene;
class Node;
class Scene;
enum class Enum_GuideState;

/// The ways from a lower folder to the screens of a higher one. Screens lead to each other in every direction while
/// includes run one way only, so the application fills these in at its start.
struct Routes final : Singleton<Routes> {
    // From the foundation to the menus.
    std::function<Scene*()> mainMenu;
    std::function<Scene*(Enum_Jump_Scene opening)> levelMap;
    std::function<Scene*()> fruitSelection;
    std::function<Scene*(Enum_Jump_Scene returnTo)> shop;
    std::function<Scene*()> handbook;
    std::function<void(BaseScene& screen)> openLuxuryOffer;

    // From the menus to the game.
    std::function<Scene*()> battleLoader;
    std::function<Scene*(int level)> specialLevelLoader;
    std::function<bool(Enum_GuideState chapter)> haveGuide;
    std::function<void(Node& screen)> openGuide;  ///< starts the tutorial's current chapter over the screen

    /// The screen from which the player came to the shop or the money tree.
    Scene* returnFrom(Enum_Jump_Scene visit) const;
};

inline const Routes& routes() {
    return Routes::getInstance();
}

}  // namespace peach
