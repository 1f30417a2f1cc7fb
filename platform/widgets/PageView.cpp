#include "platform/widgets/PageView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace peach {
namespace {

/// A swipe turns the page if, with a few frames more at the speed of its release, it moves it by this share.
constexpr float kTurningShare = 0.25f;
constexpr float kSwingFrames = 8;

/// Each frame the view covers this share of its way to the page, which eases it in, and then the last bit at once.
constexpr float kSnapShare = 0.25f;
constexpr float kSnapDistance = 1;

}  // namespace

void PageView::addPage(Widget* page) {
    getContent()->addChildAt(page->getPosition() - Vec2{getOffsetOf(getPageCount()), 0}, page);
    pages.emplace_back(page);
    getContent()->setSize({-getOffsetOf(getPageCount()), getSize().height});
}

Widget* PageView::getPage(int index) const {
    if (index >= 0 && index < getPageCount()) return pages[static_cast<std::size_t>(index)];
    return find("page " + std::to_string(index));
}

void PageView::scrollToPage(int index) {
    if (pages.empty()) return;
    currentPage = std::clamp(index, 0, getPageCount() - 1);
    turning = true;
}

void PageView::onRelease(float speed) {
    if (!isDragging()) return;

    const float pulled = getOffsetOf(currentPage) - getOffset() - speed * kSwingFrames;
    const bool turns = std::abs(pulled) >= kTurningShare * getSize().width;
    scrollToPage(turns ? currentPage + (pulled > 0 ? 1 : -1) : currentPage);
}

/// A notch turns a whole page, as a swipe does.
void PageView::onWheel(float travel) {
    scrollToPage(currentPage + (travel < 0 ? 1 : -1));
}

void PageView::glide() {
    if (!turning) return;

    const float target = std::max(getOffsetOf(currentPage), getLowestOffset());
    turning = std::abs(target - getOffset()) > kSnapDistance;
    setOffset(turning ? std::lerp(getOffset(), target, kSnapShare) : target);
    if (!turning && turnHandler) turnHandler();
}

}  // namespace peach
