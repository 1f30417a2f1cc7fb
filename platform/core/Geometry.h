#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace peach {

/// A point or a direction in design pixels; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }

    /// The same direction at length 1. The zero vector stays as it is.
    Vec2 normalized() const {
        const float size = length();
        return size > 0 ? *this / size : *this;
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle by its lower left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr Rect movedBy(Vec2 offset) const { return {origin + offset, size}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool contains(const Rect& other) const {
        return other.left() >= left() && other.right() <= right() && other.bottom() >= bottom() && other.top() <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.left() <= right() && left() <= other.right() && other.bottom() <= top() && bottom() <= other.top();
    }
    /// What the two have in common: of no size where they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
    }
};

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

/// An affine map of the plane, given by the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns clockwise about `pivot`, and puts the pivot at `position`.
    static Transform place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, Vec2 pivot = {});

    constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToDirection(point); }

    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// The factor by which the map scales areas: 0 if it flattens the plane, negative if it mirrors it.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; the one returned then sends every point far off the screen.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
}  // namespace colors

/// A colour and an opacity that multiply whatever is drawn with them.
struct Tint {
    Color color;
    std::uint8_t opacity = 255;

    constexpr bool operator==(const Tint&) const = default;

    constexpr Tint operator*(Tint other) const {
        constexpr auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        return {{mix(color.r, other.color.r), mix(color.g, other.color.g), mix(color.b, other.color.b)},
                mix(opacity, other.opacity)};
    }
};

/// The points of a node that can stand at its position.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

/// The design space. It fills the window as far as it can without changing its proportions, so nothing is drawn
/// stretched; bars fill the rest.
namespace screen {
inline constexpr Size kSize{480, 854};
inline constexpr Rect kBounds{{}, kSize};
inline constexpr Vec2 kCentre = kSize.centre();

/// Where the design space lies on a surface of that size, in its units. Being centred, it is the same whichever way
/// the surface counts y.
constexpr Rect fittedInto(Size surface) {
    const float scale = std::min(surface.width / kSize.width, surface.height / kSize.height);
    const Size fitted{kSize.width * scale, kSize.height * scale};
    return {{(surface.width - fitted.width) / 2, (surface.height - fitted.height) / 2}, fitted};
}
}  // namespace screen

}  // namespace peach
