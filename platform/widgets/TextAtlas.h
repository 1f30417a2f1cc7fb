#pragma once

#include <string>
#include <string_view>

#include "platform/nodes/DigitLabel.h"
#include "platform/widgets/Widget.h"

namespace peach {

/// A number in the glyphs of a digit strip, as a widget. It is as large as its text.
class TextAtlas final : public Widget {
public:
    explicit TextAtlas(std::string_view text = {}, std::string_view strip = {}, Size glyphSize = {});

    const std::string& getText() const { return digits->getText(); }
    void setText(std::string_view text);
    void setNumber(int number) { setText(std::to_string(number)); }

    /// The digit strip.
    Picture& getPicture() const { return digits->getPicture(); }

protected:
    void draw(Canvas& canvas, const DrawState& state) override { digits->visit(canvas, state); }

private:
    Ref<DigitLabel> digits;
};

}  // namespace peach
