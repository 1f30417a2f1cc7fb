#pragma once

#include "battle/scene/TapCatcher.h"
#include "platform/nodes/Sprite.h"

namespace peach {

/// A page of instructions, which covers the screen until it is tapped away.
class GuidePicture final : public TapCatcher {
public:
    GuidePicture(std::string_view picture, Callback onGone) {
        addChildAt(screen::kCentre, make<Sprite>(picture));
        awaitTap([this, onGone = std::move(onGone)] {
            removeFromParent();
            onGone();
        });
    }
};

}  // namespace peach
