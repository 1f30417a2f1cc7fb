#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Geometry.h"

namespace peach {

/// Pictures and lettering have this many pixels to a design pixel.
inline constexpr int kPixelDensity = 2;

/// A colour with its coverage, which is not multiplied into it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
    constexpr Color color() const { return {r, g, b}; }
};

/// Pixels in main memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Half as wide and half as high, rounded up.
    Bitmap halved() const;

    /// No wider and no higher than it is: each new pixel is the mean of the old ones under it, by their coverage.
    Bitmap shrunkTo(int newWidth, int newHeight) const;

    /// The pixels of a rectangle that lies inside, given from its top left.
    Bitmap cropped(int left, int top, int newWidth, int newHeight) const;

    /// Ready for smooth sampling: a frame of one pixel repeats the edges, and the clear pixels beside visible ones
    /// take their colour, so that neither a neighbour on the page nor a dark fringe shows.
    Bitmap framed() const;

    void desaturate();

    bool savePng(const std::filesystem::path& file) const;

private:
    const Pixel& nearest(int x, int y) const { return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }
    void bleedAround(int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace peach
