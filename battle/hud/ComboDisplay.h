#pragma once

namespace peach {

class TextAtlas;
class Widget;

/// The combo counter of a heads-up display. It slides in at the second hit, and its number jumps at each further one.
class ComboDisplay {
public:
    ComboDisplay() = default;

    /// Takes over the panel's "comboText" with its "comboNum", and hides them.
    explicit ComboDisplay(const Widget& panel);

    void setComboNum(int combo, bool show);

private:
    Widget* comboText = nullptr;
    TextAtlas* comboNum = nullptr;
};

}  // namespace peach
