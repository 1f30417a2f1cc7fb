#pragma once

#include "foundation/ui/Callback.h"
#include "platform/scene/Node.h"

namespace peach {

/// Base of what is shown until the player taps, anywhere. Until then no touch gets past it.
class TapCatcher : public Node {
protected:
    TapCatcher();

    /// From now on a tap counts, and only one does.
    void awaitTap(Callback onTap);

private:
    void onTouchEnded();

    TouchListener* touchListener;
    Callback touchCallback;
};

}  // namespace peach
