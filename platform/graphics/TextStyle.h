#pragma once

#include "platform/core/Geometry.h"

namespace peach {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How the room that a text leaves over is shared out.
constexpr float shareOnTheLeft(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5f : 1;
}
constexpr float shareBelow(VAlign align) {
    return align == VAlign::Bottom ? 0 : align == VAlign::Center ? 0.5f : 1;
}

namespace colors {
/// The dark brown of the drawings' outlines.
inline constexpr Color kInk{0x3b, 0x24, 0x18};
}  // namespace colors

/// How a text is lettered. Lengths are in design pixels.
struct TextStyle {
    float fontSize = 20;
    Color color = colors::kWhite;
    Color outlineColor = colors::kInk;
    float outlineWidth = 0;
    HAlign align = HAlign::Left;

    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace peach
