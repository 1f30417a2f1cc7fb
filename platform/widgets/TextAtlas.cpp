/*
 * Wraps a digit label in a widget and copies the label's size after every change of text.
 */
#include "platform/widgets/TextAtlas.h"

namespace peach {

TextAtlas::TextAtlas(std::string_view text, std::string_view strip, Size glyphSize)
    : digits(make<DigitLabel>("", strip, glyphSize)) {
    digits->setAnchor(anchor::kBottomLeft);
    setText(text);
}

void TextAtlas::setText(std::string_view text) {
    digits->setText(text);
    setSize(digits->getSize());
}

}  // namespace peach
