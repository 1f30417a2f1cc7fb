#pragma once

#include "foundation/ui/BaseScene.h"

namespace peach {

/// Shows a gain in the top bar of the screen that opened the popup. A result panel is no screen, and shows nothing.
inline void showGainBehind(const Node& popup, Enum_PropsName currency, int gain) {
    if (auto* opener = dynamic_cast<BaseScene*>(popup.getParent())) opener->changeEffect(currency, gain);
}

}  // namespace peach
