#pragma once

#include "foundation/data/GuideInfo.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

/// The tutorial overlay.
class GuideLayer final : public BaseLayer {
public:
    /// Whether a chapter is due. None comes by itself: the player asks for help in the main menu.
    static bool haveGuide(Enum_GuideState /*chapter*/) { return false; }
};

}  // namespace peach
