#pragma once

#include "foundation/ui/BaseScene.h"

namespace peach {

/// The title screen. The player's fruits parade in, and then one tap leads to the main menu.
class StartScene final : public BaseScene {
public:
    static Scene* createScene();

    void init() override;

private:
    Armature* addTitlePiece(std::string_view movement);
    Node* addFruitRow();
    bool onTouchBegan(const Touch& /*touch*/) { return true; }
    void onTouchEnded(const Touch& touch);

    TouchListener* touchListener = nullptr;
};

}  // namespace peach
