#pragma once

#include <string_view>

#include "platform/graphics/Picture.h"

namespace peach {

class Canvas;
struct DrawState;

/// A picture of equally wide glyphs side by side, starting at "0".
class DigitStrip {
public:
    DigitStrip(std::string_view picture, Size glyph);

    Picture& getPicture() const { return *picture; }

    Size measure(std::string_view text) const { return {glyph.width * static_cast<float>(text.size()), glyph.height}; }

    /// Draws the text from the origin. A character that the strip lacks leaves a gap.
    void draw(Canvas& canvas, std::string_view text, const DrawState& state) const;

private:
    Ref<Picture> picture;
    Size glyph;
};

}  // namespace peach
