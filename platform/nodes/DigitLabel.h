#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/DigitStrip.h"
#include "platform/scene/Node.h"

namespace peach {

/// A number drawn with the glyphs of a digit strip. It is anchored at its centre.
class DigitLabel : public Node {
public:
    DigitLabel(std::string_view text, std::string_view strip, Size glyphSize);

    void setText(std::string_view value);
    void setNumber(int number) { setText(std::to_string(number)); }
    const std::string& getText() const { return text; }

    Picture& getPicture() const { return strip.getPicture(); }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    DigitStrip strip;
    std::string text;
};

}  // namespace peach
