/*
 * Fills the backdrop first, so that it lies behind the picture, and when clipping is on confines
 * the panel's whole drawing, children included, to its content box.
 */
#include "platform/widgets/Panel.h"

namespace peach {

void Panel::draw(Canvas& canvas, const DrawState& state) {
    canvas.fill(getContentBox(), {state.transform, state.tint * backdrop});
    ImageView::draw(canvas, state);
}

void Panel::drawWithChildren(Canvas& canvas, const DrawState& state) {
    const auto drawAll = [&] { ImageView::drawWithChildren(canvas, state); };
    if (clipping) {
        canvas.drawClipped(getContentBox(), state, std::ref(drawAll));
    } else {
        drawAll();
    }
}

}  // namespace peach
