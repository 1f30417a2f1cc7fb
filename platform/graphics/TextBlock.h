#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Picture.h"
#include "platform/graphics/TextStyle.h"

namespace peach {

/// What becomes of a text that is wider than it may be.
enum class Overflow {
    Shrink,  ///< it is drawn smaller
    Cut      ///< its end gives way to an ellipsis
};

class Canvas;
struct DrawState;

/// A text set in lines: what labels, text widgets and text fields have in common. It is measured without a canvas,
/// and lettered only when it is drawn after a change.
class TextBlock {
public:
    /// Takes any bytes: what is not UTF-8 shows as a replacement sign.
    void setText(std::string_view value);
    const std::string& getText() const { return text; }

    void setStyle(const TextStyle& value);
    const TextStyle& getStyle() const { return style; }

    /// Lines wrap at the box's width. A width or a height of 0 is that of the text.
    void setBox(Size value);
    void setVerticalAlignment(VAlign value) { verticalAlignment = value; }

    /// A width of 0 sets no limit.
    void setMaxWidth(float width, Overflow remedy);

    /// The box, or the room that the text takes where the box leaves it open.
    Size getSize() const;
    std::size_t getLineCount() const { return lines.size(); }

    /// Draws the text aligned inside `area`.
    void draw(Canvas& canvas, const Rect& area, const DrawState& state);

private:
    void typeset();

    std::string text;
    TextStyle style;
    Size box;
    VAlign verticalAlignment = VAlign::Top;
    float maxWidth = 0;
    Overflow overflow = Overflow::Shrink;

    std::vector<std::u32string> lines;
    Size extent;
    float shrinkage = 1;
    Ref<Picture> picture;
};

}  // namespace peach
