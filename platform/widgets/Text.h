#pragma once

#include <string>
#include <string_view>

#include "platform/nodes/Label.h"
#include "platform/widgets/Widget.h"

namespace peach {

/// A label as a widget. It is as large as its text until it is given a size to wrap it in.
class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 20;

    explicit Text(std::string_view text = {}, float fontSize = kDefaultFontSize);

    const std::string& getText() const { return label->getText(); }
    void setText(std::string_view text);

    void setSize(Size box) override;
    void setFontSize(float fontSize);
    void setOutline(Color color = colors::kInk, float width = 2);
    void setTextColor(Color color) { label->setTextColor(color); }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top) { label->setAlignment(horizontal, vertical); }

    /// Keeps this text and later ones within `width`.
    void setMaxWidth(float width, Overflow remedy = Overflow::Shrink);

protected:
    void draw(Canvas& canvas, const DrawState& state) override { label->visit(canvas, state); }

private:
    void fitLabel() { Widget::setSize(label->getSize()); }

    Ref<Label> label;
};

}  // namespace peach
