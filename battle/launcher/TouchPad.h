#pragma once

#include "platform/widgets/Button.h"

namespace peach {

/// An unseen square button, to lay over an animation that can be tapped.
inline Button* makeTouchPad(float scale) {
    auto* pad = make<Button>("white.png");
    pad->setScale(scale);
    pad->setOpacity(0);
    return pad;
}

}  // namespace peach
