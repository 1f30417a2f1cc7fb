/*
 * Shows a picture stretched over the content box, with the borders in `slice` kept as they are.
 * The widget takes the size of each new picture until setSize is called, which ends that for good.
 */
#include "platform/widgets/ImageView.h"

#include "platform/graphics/Pictures.h"

namespace peach {

ImageView::ImageView(std::string_view picture) {
    setPicture(picture);
}

void ImageView::setPicture(std::string_view name) {
    picture = Pictures::getInstance().get(name);
    // Calling the override here would set hasOwnSize and freeze the size at the first picture.
    if (!hasOwnSize) Widget::setSize(picture->getSize());
}

void ImageView::setSize(Size value) {
    hasOwnSize = true;
    Widget::setSize(value);
}

void ImageView::draw(Canvas& canvas, const DrawState& state) {
    drawPicture(canvas, state, getShownPicture());
}

void ImageView::drawPicture(Canvas& canvas, const DrawState& state, Picture& shown, float share) const {
    canvas.drawNineSlice(shown, slice, getContentBox(), state, share);
}

}  // namespace peach
