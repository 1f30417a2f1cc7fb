#pragma once

#include "platform/nodes/ColorLayer.h"

namespace peach {

/// Darkens the screen and swallows every touch and turn of the mouse wheel meant for what lies behind it.
class ShieldLayer : public ColorLayer {
public:
    static constexpr std::uint8_t kDimmed = 150;
    static constexpr std::uint8_t kClear = 0;

    explicit ShieldLayer(std::uint8_t opacity = kDimmed)
        : ColorLayer(colors::kBlack, opacity),
          touchListener(listenToTouches({.scrolled = [](Vec2, Vec2) { return true; }})) {}

    void setBlocking(bool value) { touchListener->enabled = value; }

private:
    TouchListener* touchListener;
};

}  // namespace peach
