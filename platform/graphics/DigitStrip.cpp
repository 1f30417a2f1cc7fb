/*
 * Draws text by cutting a cell per character out of one picture, placed by the character's
 * distance from '0'.
 */
#include "platform/graphics/DigitStrip.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pictures.h"

namespace peach {

DigitStrip::DigitStrip(std::string_view picture, Size glyph)
    : picture(Pictures::getInstance().get(picture)), glyph(glyph) {}

void DigitStrip::draw(Canvas& canvas, std::string_view text, const DrawState& state) const {
    const Size strip = picture->getSize();
    Rect area{{}, glyph};
    for (const char character : text) {
        const Rect part{{static_cast<float>(character - '0') * glyph.width, 0}, {glyph.width, strip.height}};
        // With glyphs 20 wide, '3' takes 60 to 80; a character below '0' lands left of the strip.
        if (picture->getBounds().contains(part.centre())) canvas.drawPart(*picture, part, area, state);
        area.origin.x += glyph.width;
    }
}

}  // namespace peach
