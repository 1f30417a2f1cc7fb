#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace peach {
namespace {

/// The share of its speed that a flung list keeps from frame to frame, and the speed at which it stops.
constexpr float kRollRetention = 0.95f;
constexpr float kSlowestRoll = 0.2f;

}  // namespace

void ScrollView::setInnerSize(Size size) {
    getContent()->setSize({std::max(size.width, getSize().width), std::max(size.height, getSize().height)});
    jumpToPercent(0);
}

void ScrollView::jumpToPercent(float percent) {
    rollSpeed = 0;
    setOffset(std::lerp(getLowestOffset(), 0.f, percent / 100));
}

void ScrollView::glide() {
    if (std::abs(rollSpeed) < kSlowestRoll) return;
    rollSpeed *= kRollRetention;
    setOffset(getOffset() + rollSpeed);
}

void ScrollView::onWheel(float travel) {
    rollSpeed = 0;
    setOffset(getOffset() + travel);
}

void ScrollView::onOffsetChanged() {
    if (scrollHandler) scrollHandler();
}

}  // namespace peach
