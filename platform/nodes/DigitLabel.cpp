/*
 * Draws a text with a digit strip, and measures it again at each change so that the node's size
 * follows.
 */
#include "platform/nodes/DigitLabel.h"

namespace peach {

DigitLabel::DigitLabel(std::string_view text, std::string_view strip, Size glyphSize) : strip(strip, glyphSize) {
    setAnchor(anchor::kCentre);
    setText(text);
}

void DigitLabel::setText(std::string_view value) {
    text = value;
    setSize(strip.measure(text));
}

void DigitLabel::draw(Canvas& canvas, const DrawState& state) {
    strip.draw(canvas, text, state);
}

}  // namespace peach
