/*
 * Setters that affect the lines store their value and call `typeset`, which renews the lines,
 * extent and shrinkage and drops the picture. The next `draw` makes a new picture and reuses it
 * until then. `getSize` needs no drawing.
 */
#include "platform/graphics/TextBlock.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Lettering.h"
#include "platform/graphics/Typesetting.h"

namespace peach {

void TextBlock::setText(std::string_view value) {
    if (value == text) return;
    text = value;
    typeset();
}

void TextBlock::setStyle(const TextStyle& value) {
    if (value == style) return;
    style = value;
    typeset();
}

void TextBlock::setBox(Size value) {
    // A new height moves no line break, so the lines and the picture stay.
    if (std::exchange(box, value).width != value.width) typeset();
}

void TextBlock::setMaxWidth(float width, Overflow remedy) {
    maxWidth = width;
    overflow = remedy;
    typeset();
}

Size TextBlock::getSize() const {
    return {box.width > 0 ? box.width : extent.width * shrinkage,
            box.height > 0 ? box.height : extent.height * shrinkage};
}

void TextBlock::draw(Canvas& canvas, const Rect& area, const DrawState& state) {
    if (extent.width == 0) return;
    const float margin = lettering::marginOf(style);
    if (!picture) {
        // The lambda holds its own copies of the lines and the style, so later changes to the
        // block don't reach it.
        picture = make<Picture>(text, Size{extent.width + 2 * margin, extent.height + 2 * margin},
                                [lines = lines, style = style] { return lettering::paint(lines, style); });
    }

    const Vec2 alignment{shareOnTheLeft(style.align), shareBelow(verticalAlignment)};
    const Transform placement = Transform::place(area.origin + area.size.at(alignment), 0, {shrinkage, shrinkage},
                                                 extent.at(alignment) + Vec2{margin, margin});
    canvas.draw(*picture, picture->getBounds(), {state.transform * placement, state.tint});
}

void TextBlock::typeset() {
    const auto within = [this](float width) {
        return
            [this, width](std::u32string_view line) { return width <= 0 || lettering::measure(line, style) <= width; };
    };
    lines = typesetting::wrap(typesetting::printable(text), within(box.width));
    if (overflow == Overflow::Cut) {
        for (auto& line : lines) line = typesetting::abridge(line, within(maxWidth));
    }
    extent = lettering::measure(lines, style);
    shrinkage = maxWidth > 0 && extent.width > maxWidth ? maxWidth / extent.width : 1;
    picture = nullptr;
}

}  // namespace peach
