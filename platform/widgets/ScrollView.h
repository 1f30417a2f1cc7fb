#pragma once

#include <functional>

#include "platform/widgets/DragView.h"

namespace peach {

/// A list that is dragged up and down, and rolls on for a while when it is flung.
class ScrollView final : public DragView {
public:
    ScrollView() : DragView({0, 1}) {}

    /// Sizes the content, to no less than the view, and shows its top.
    void setInnerSize(Size size);
    Size getInnerSize() const { return getContent()->getSize(); }

    /// The content's y: 0 when its bottom shows, and negative by the whole travel when its top does.
    float getInnerY() const { return getOffset(); }

    /// 0 is the top of the content, 100 its bottom.
    void jumpToPercent(float percent);

    /// Called whenever the content has moved.
    void onScroll(std::function<void()> handler) { scrollHandler = std::move(handler); }

private:
    void onRelease(float speed) override { rollSpeed = speed; }
    void glide() override;
    void onWheel(float travel) override;
    void onOffsetChanged() override;

    float rollSpeed = 0;
    std::function<void()> scrollHandler;
};

}  // namespace peach
