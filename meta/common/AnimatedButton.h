#pragma once

#include <string_view>

#include "foundation/ui/BaseLayer.h"
#include "platform/widgets/Widget.h"

namespace peach {

// A button whose visible face is an animation: the button itself is transparent, and only takes the touches.

/// The scale of a button's face at rest and under the finger.
struct PressScale {
    float resting = 1;
    float pressed = 1.05f;
};

/// Makes the button transparent and lays the animation over it, as a sibling that `owner` lists.
Armature* coverButton(BaseLayer& owner, Widget& button, std::string_view animation, std::string_view movement,
                      Vec2 offset = {}, int z = 0);

/// Has `face` swell while the button is held, and runs `action` when it is released inside.
void onAnimatedClick(Widget& button, Node& face, Callback action, PressScale scale = {});

}  // namespace peach
