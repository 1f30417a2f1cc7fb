#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/TextBlock.h"
#include "platform/scene/Node.h"

namespace peach {

/// A text in the game's typeface. It is white, as large as its text, and anchored at its centre.
class Label : public Node {
public:
    Label(std::string_view text, float fontSize);

    /// Takes any bytes; "\n" starts a new line.
    void setText(std::string_view text);
    const std::string& getText() const { return block.getText(); }

    void setFontSize(float fontSize);
    void setTextColor(Color color);
    void setOutline(Color color = colors::kInk, float width = 2);

    /// The label takes this size and wraps inside it. A width or a height of 0 is that of the text.
    void setBox(Size box);

    /// Left and top until it is set.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);

    /// Keeps this text and later ones within `width`.
    void setMaxWidth(float width, Overflow remedy = Overflow::Shrink);

    std::size_t getLineCount() const { return block.getLineCount(); }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void restyle(const TextStyle& style);

    TextBlock block;
};

}  // namespace peach
