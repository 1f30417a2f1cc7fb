/*
 * Picks the picture for the button's state and shrinks the button while it is pressed. Not being
 * bright counts before being pressed, so a dimmed button shows its disabled look even under a
 * finger.
 */
#include "platform/widgets/Button.h"

#include "platform/graphics/Pictures.h"

namespace peach {
namespace {

constexpr Tint kPressedShade{{205, 205, 205}};
constexpr Vec2 kPressedScale{0.95f, 0.95f};

Picture* pictureOrNull(std::string_view name) {
    // An empty name takes a special picture away again, and draw falls back on the ordinary one.
    return name.empty() ? nullptr : Pictures::getInstance().get(name);
}

}  // namespace

Button::Button(std::string_view picture) : ImageView(picture) {
    setTouchEnabled(true);
}

void Button::setPressedPicture(std::string_view name) {
    pressedPicture = pictureOrNull(name);
}

void Button::setDisabledPicture(std::string_view name) {
    disabledPicture = pictureOrNull(name);
}

void Button::draw(Canvas& canvas, const DrawState& state) {
    if (!isBright()) {
        drawPicture(canvas, state, disabledPicture ? *disabledPicture : getShownPicture());
    } else if (!isPressed()) {
        drawPicture(canvas, state, getPicture());
    } else if (pressedPicture) {
        drawPicture(canvas, state, *pressedPicture);
    } else {
        drawPicture(canvas, {state.transform, state.tint * kPressedShade}, getPicture());
    }
}

/// The children sink with the button, which shows a press even where they are all that can be seen of it.
void Button::drawWithChildren(Canvas& canvas, const DrawState& state) {
    DrawState shown = state;
    if (isPressed()) {
        const Vec2 centre = getContentBox().centre();
        // Placing the centre upon itself keeps it still: a button 100 wide is drawn 95 wide, with
        // 2.5 free on either side. Only the drawing state is changed, not the button's own scale.
        shown.transform = state.transform * Transform::place(centre, 0, kPressedScale, centre);
    }
    ImageView::drawWithChildren(canvas, shown);
}

}  // namespace peach
