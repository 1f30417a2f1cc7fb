/*
 * Turns lines of text into a bitmap of coloured letters, with an outline if the style has one.
 * paint measures the lines, stamps them inside a margin and hands the result to coloured, which
 * widens their coverage and mixes the two colours by it. Font size and outline width pass through
 * the same clamping helpers everywhere, so that measuring and painting agree.
 */
#include "platform/graphics/Lettering.h"

#include "platform/graphics/Typeface.h"

namespace peach::lettering {
namespace {

constexpr float kLargestFont = 200;
constexpr float kWidestOutline = 16;

/// Far beyond the screen; a text is cut off there.
constexpr float kLongestSide = 2000;

int toPixels(float length) {
    return static_cast<int>(std::lround(length * kPixelDensity));
}

float toDesign(int pixels) {
    return static_cast<float>(pixels) / kPixelDensity;
}

int fontPixels(const TextStyle& style) {
    return toPixels(std::clamp(style.fontSize, 1.0f, kLargestFont));
}

float outlineOf(const TextStyle& style) {
    return std::clamp(style.outlineWidth, 0.0f, kWidestOutline);
}

/// The coverage of everything within `radius` of the shape, which must be that far from the edges.
Bitmap widened(const Bitmap& shape, float radius) {
    struct Neighbour {
        int dx, dy;
        int bonus;  ///< what it adds to the coverage of the pixel that it lies beside
    };
    std::vector<Neighbour> disc;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The bonus falls by 255 with each pixel of distance, which softens the rim. With
            // radius 2 the neighbour at (2, 1) is about 2.24 away and gets -60, so a fully covered
            // pixel gives it 195.
            const int bonus = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
            if (bonus > -255) disc.push_back({dx, dy, bonus});
        }
    }

    Bitmap result = shape;
    for (int y = reach; y < shape.getHeight() - reach; ++y) {
        for (int x = reach; x < shape.getWidth() - reach; ++x) {
            const int coverage = shape.at(x, y).a;
            if (coverage == 0) continue;
            for (const auto [dx, dy, bonus] : disc) {
                std::uint8_t& neighbour = result.at(x + dx, y + dy).a;
                // The lower bound is the coverage already there, so where discs overlap the
                // largest value stays, whatever the order.
                neighbour = static_cast<std::uint8_t>(std::clamp<int>(coverage + bonus, neighbour, 255));
            }
        }
    }
    return result;
}

Bitmap coloured(const Bitmap& letters, const TextStyle& style) {
    Bitmap result = outlineOf(style) > 0 ? widened(letters, outlineOf(style) * kPixelDensity) : letters;
    const Color fill = style.color;
    const Color edge = style.outlineColor;
    for (int y = 0; y < result.getHeight(); ++y) {
        for (int x = 0; x < result.getWidth(); ++x) {
            const int all = result.at(x, y).a;
            if (all == 0) continue;
            const int inner = letters.at(x, y).a;
            // Widening never lowers coverage, so inner is at most all and neither weight is
            // negative. With fill 200, edge 0 and inner 51 of 255 the channel becomes 40.
            const auto mix = [&](int a, int b) {
                return static_cast<std::uint8_t>((a * inner + b * (all - inner)) / all);
            };
            result.at(x, y) = {mix(fill.r, edge.r), mix(fill.g, edge.g), mix(fill.b, edge.b), result.at(x, y).a};
        }
    }
    return result;
}

}  // namespace

float measure(std::u32string_view line, const TextStyle& style) {
    return toDesign(Typeface::getInstance().measure(line, fontPixels(style)));
}

Size measure(const std::vector<std::u32string>& lines, const TextStyle& style) {
    Size size;
    for (const auto& line : lines) {
        size.width = std::max(size.width, measure(line, style));
        size.height += toDesign(Typeface::getInstance().lineHeight(fontPixels(style)));
    }
    return {std::min(size.width, kLongestSide), std::min(size.height, kLongestSide)};
}

// An outline of 2.5 gives a margin of 4. Letters need this room because widened passes over pixels
// that lie within its reach of the edge.
float marginOf(const TextStyle& style) {
    return std::ceil(outlineOf(style)) + 1;
}

Bitmap paint(const std::vector<std::u32string>& lines, const TextStyle& style) {
    Typeface& typeface = Typeface::getInstance();
    const Size size = measure(lines, style);
    const int margin = toPixels(marginOf(style));
    Bitmap letters(toPixels(size.width) + 2 * margin, toPixels(size.height) + 2 * margin);

    int top = margin;
    for (const auto& line : lines) {
        // A line longer than the capped width would get a negative indent; at zero it starts at
        // the margin and loses only its end.
        const float indent = std::max(0.0f, size.width - measure(line, style)) * shareOnTheLeft(style.align);
        typeface.stamp(letters, margin + toPixels(indent), top, line, fontPixels(style));
        top += typeface.lineHeight(fontPixels(style));
    }
    return coloured(letters, style);
}

}  // namespace peach::lettering
