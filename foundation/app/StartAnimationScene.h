#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class Button;
class ShieldLayer;

/// The story of how the fruits came to guard the monk, in three acts that end at the title screen. The events of its
/// animation pace it. The start of the game does not lead here.
class StartAnimationScene final : public BaseLayer {
public:
    static Scene* createScene();

    void init() override;

private:
    void onFrameEvent(std::string_view event);
    void beginAct(std::string_view movement);
    void waitForFire();
    void waitForTap();
    void showTitle();

    void touchFire();
    bool onTouchBegan(const Touch& /*touch*/) { return true; }
    void onTouchEnded(const Touch& touch);

    Armature* story = nullptr;
    Weak<Button> fireButton;
    Weak<Armature> finger;
    Node* prompt = nullptr;
    ShieldLayer* curtain = nullptr;
    TouchListener* touchListener = nullptr;
};

}  // namespace peach
