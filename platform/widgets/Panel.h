#pragma once

#include "platform/widgets/ImageView.h"

namespace peach {

/// A container of widgets, anchored at its lower left corner. It may have a flat backdrop and a picture.
class Panel : public ImageView {
public:
    Panel() { setAnchor(anchor::kBottomLeft); }

    void setBackdrop(Tint value) { backdrop = value; }

    /// A clipping panel shows its children, and lets them be touched, only within its own size.
    bool isClipping() const { return clipping; }
    void setClipping(bool value) { clipping = value; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;

private:
    Tint backdrop{colors::kBlack, 0};
    bool clipping = false;
};

}  // namespace peach
