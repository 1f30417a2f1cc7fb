/*
 * Keeps one callback for a tap and ignores touches that end before it is set.
 */
#include "battle/scene/TapCatcher.h"

namespace peach {

TapCatcher::TapCatcher() : touchListener(listenToTouches({})) {
    touchListener->ended = touchListener->cancelled = [this](const Touch&) { onTouchEnded(); };
}

void TapCatcher::awaitTap(Callback onTap) {
    touchCallback = std::move(onTap);
    touchListener->enabled = true;
}

void TapCatcher::onTouchEnded() {
    if (!touchCallback) return;
    touchListener->enabled = false;
    // The callback leaves the member before it runs, since it may remove this very node.
    std::exchange(touchCallback, nullptr)();
}

}  // namespace peach
