/*
 * Fills the node's content box through the canvas; the box starts as the screen's bounds and is
 * read at each draw.
 */
#include "platform/nodes/ColorLayer.h"

#include "platform/graphics/Canvas.h"

namespace peach {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setContentBox(screen::kBounds);
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) {
    canvas.fill(getContentBox(), state);
}

}  // namespace peach
