#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/DragView.h"

namespace peach {

/// Pages side by side that are turned with a swipe. It always comes to rest on a whole page.
class PageView final : public DragView {
public:
    PageView() : DragView({1, 0}) {}

    /// Puts the page to the right of the others. A page is as wide as the view.
    void addPage(Widget* page);

    /// Pages count from 0. One that does not exist is logged as missing, and a spare stands in for it.
    Widget* getPage(int index) const;
    int getPageCount() const { return static_cast<int>(pages.size()); }

    /// The page that is shown, or that the view is turning to.
    int getCurrentPage() const { return currentPage; }
    void scrollToPage(int index);

    /// Called when the view has come to rest after a swipe or `scrollToPage`.
    void onTurn(std::function<void()> handler) { turnHandler = std::move(handler); }

private:
    void onRelease(float speed) override;
    void glide() override;
    void onWheel(float travel) override;
    float getOffsetOf(int page) const { return -getSize().width * static_cast<float>(page); }

    std::vector<Ref<Widget>> pages;
    int currentPage = 0;
    bool turning = false;
    std::function<void()> turnHandler;
};

}  // namespace peach
