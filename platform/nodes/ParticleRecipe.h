#pragma once

#include <string_view>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"

namespace peach {

/// The contents of a particle file; docs/FORMATS.md describes the members.
struct ParticleRecipe {
    /// A number that is spread evenly to both sides.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// A file that is missing or malformed is logged, and gives a recipe that emits nothing.
    static ParticleRecipe load(std::string_view file);

    Ref<Picture> picture;
    Blend blend = Blend::Normal;
    float duration = 0;
    float rate = 0;
    float burst = 0;
    Spread life, x, y, radius, angle, speed, gravityX, gravityY;
    Spread startSize, endSize, rotation, spin, startOpacity, endOpacity;
    Color startColor;
    Color endColor;
    float fadeIn = 0;
    bool follow = false;
};

}  // namespace peach
