/*
 * Lets an animation stand in for a button's picture: the widget turns transparent but keeps taking
 * touches, and its touch phases drive the scale of the animation and the action.
 */
#include "meta/common/AnimatedButton.h"

namespace peach {

Armature* coverButton(BaseLayer& owner, Widget& button, std::string_view animation, std::string_view movement,
                      Vec2 offset, int z) {
    button.setOpacity(0);
    return owner.addArmatureAt(button.getPosition() + offset, make<Armature>(animation, movement), button.getParent(),
                               z);
}

void onAnimatedClick(Widget& button, Node& face, Callback action, PressScale scale) {
    face.setScale(scale.resting);
    button.onTouch([face = Weak(&face), action = std::move(action), scale](Widget& sender, TouchPhase phase) {
        const bool isHeld = phase == TouchPhase::Began || (phase == TouchPhase::Moved && sender.isPressed());
        // The face is held weakly, so it may go before the button does: the scaling is then
        // skipped, and the action still runs.
        if (face) face->setScale(isHeld ? scale.pressed : scale.resting);
        if (phase == TouchPhase::Ended) action();
    });
}

}  // namespace peach
