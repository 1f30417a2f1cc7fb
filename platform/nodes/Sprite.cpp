/*
 * Looks a picture up by name and sizes the node to it, so setPicture replaces a size set before;
 * drawing fills the content box.
 */
#include "platform/nodes/Sprite.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pictures.h"

namespace peach {

Sprite::Sprite(std::string_view picture) {
    setAnchor(anchor::kCentre);
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name) {
    picture = Pictures::getInstance().get(name);
    setSize(picture->getSize());
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    canvas.draw(*picture, getContentBox(), state);
}

}  // namespace peach
