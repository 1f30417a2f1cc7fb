/*
 * Passes each change on to the label inside, then takes over the size that the label has come to.
 * A new setter that can alter the label's size must end with fitLabel too, or the widget keeps the
 * old one.
 */
#include "platform/widgets/Text.h"

namespace peach {

Text::Text(std::string_view text, float fontSize) : label(make<Label>(text, fontSize)) {
    label->setAnchor(anchor::kBottomLeft);
    fitLabel();
}

void Text::setText(std::string_view text) {
    label->setText(text);
    fitLabel();
}

void Text::setSize(Size box) {
    label->setBox(box);
    fitLabel();
}

void Text::setFontSize(float fontSize) {
    label->setFontSize(fontSize);
    fitLabel();
}

void Text::setOutline(Color color, float width) {
    label->setOutline(color, width);
    fitLabel();
}

void Text::setMaxWidth(float width, Overflow remedy) {
    label->setMaxWidth(width, remedy);
    fitLabel();
}

}  // namespace peach
