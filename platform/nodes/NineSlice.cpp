/*
 * Draws a sprite's picture as a nine-slice over its content box; the default borders come from the
 * size that Sprite's constructor has just set, so a width of 90 gives 30.
 */
#include "platform/nodes/NineSlice.h"

namespace peach {

NineSlice::NineSlice(std::string_view picture) : Sprite(picture) {
    const auto [width, height] = getSize();
    borders = {width / 3, height / 3, width / 3, height / 3};
}

NineSlice::NineSlice(std::string_view picture, const Insets& borders) : Sprite(picture), borders(borders) {}

void NineSlice::draw(Canvas& canvas, const DrawState& state) {
    canvas.drawNineSlice(getPicture(), borders, getContentBox(), state);
}

}  // namespace peach
