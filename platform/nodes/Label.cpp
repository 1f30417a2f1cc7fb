/*
 * Shows a text block as a node. The block holds the text, style and limits, and the node's size is
 * a copy of the block's, so each setter here that changes the block ends by copying it again.
 */
#include "platform/nodes/Label.h"

namespace peach {

Label::Label(std::string_view text, float fontSize) {
    setAnchor(anchor::kCentre);
    setFontSize(fontSize);
    setText(text);
}

void Label::setText(std::string_view text) {
    block.setText(text);
    setSize(block.getSize());
}

void Label::setFontSize(float fontSize) {
    TextStyle style = block.getStyle();
    style.fontSize = fontSize;
    restyle(style);
}

void Label::setTextColor(Color color) {
    TextStyle style = block.getStyle();
    style.color = color;
    restyle(style);
}

void Label::setOutline(Color color, float width) {
    TextStyle style = block.getStyle();
    style.outlineColor = color;
    style.outlineWidth = width;
    restyle(style);
}

void Label::setBox(Size box) {
    block.setBox(box);
    setSize(block.getSize());
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    // Belongs to the block, not to the style; the `restyle` below refreshes the size after both
    // changes.
    block.setVerticalAlignment(vertical);
    TextStyle style = block.getStyle();
    style.align = horizontal;
    restyle(style);
}

void Label::setMaxWidth(float width, Overflow remedy) {
    block.setMaxWidth(width, remedy);
    setSize(block.getSize());
}

void Label::draw(Canvas& canvas, const DrawState& state) {
    block.draw(canvas, getContentBox(), state);
}

// Replaces the whole style, so callers start from a copy of the current one to keep the fields
// they do not set.
void Label::restyle(const TextStyle& style) {
    block.setStyle(style);
    setSize(block.getSize());
}

}  // namespace peach
