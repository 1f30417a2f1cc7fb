/*
 * Builds affine maps, inverts them and bounds the rectangles they turn; place and inverse set the
 * axes first, because the origin is computed through them.
 */
#include "platform/core/Geometry.h"

namespace peach {

Transform Transform::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float sine = std::sin(toRadians(degrees));
        const float cosine = std::cos(toRadians(degrees));
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    result.origin = position - result.applyToDirection(pivot);
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A side that points left or down moves the lower left corner by its negative part: turned by
    // 90 degrees at scale 1, a width of 10 makes `across` about (0, -10), so the corner drops by
    // 10.
    const Vec2 toCorner{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + toCorner, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float scale = determinant();
    if (scale == 0) return {{}, {}, {-1e9f, -1e9f}};

    Transform result{Vec2{yAxis.y, -xAxis.y} / scale, Vec2{-yAxis.x, xAxis.x} / scale, {}};
    result.origin = -result.applyToDirection(origin);
    return result;
}

}  // namespace peach
