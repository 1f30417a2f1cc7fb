/*
 * Scales, crops, frames and saves pictures whose colour is not multiplied by coverage. Averages
 * therefore weigh each colour by its alpha, or the hidden colour of clear pixels would tint the
 * edges. The scaling, cropping and framing methods build a new bitmap and leave their source
 * alone; `desaturate` works in place. `framed` copies the edges outwards first and then lets
 * `bleedAround` colour the clear pixels.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include <SDL_image.h>

#include "platform/graphics/Surface.h"

namespace peach {
namespace {

/// Each pixel counts towards the colour as much as it is visible.
Pixel average(std::initializer_list<Pixel> samples) {
    int r = 0, g = 0, b = 0, a = 0;
    for (const Pixel& sample : samples) {
        r += sample.r * sample.a;
        g += sample.g * sample.a;
        b += sample.b * sample.a;
        a += sample.a;
    }
    // With nothing visible there is no colour to weigh, and the division below would be by zero.
    if (a == 0) return {};
    // Adding half the count rounds to the nearest. One pixel with red 200 and alpha 255 among
    // three clear ones gives red 200 and alpha (255 + 2) / 4 = 64.
    const auto mean = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(r, a), mean(g, a), mean(b, a), mean(a, static_cast<int>(samples.size()))};
}

/// A pixel of the longer row, and the share of it that falls under a pixel of the shorter one.
struct Tap {
    int from;
    float share;
};

/// For each of `to` pixels, the `from` pixels under it. Their shares add up to one.
std::vector<std::vector<Tap>> footprints(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<std::vector<Tap>> taps(to);
    for (int pixel = 0; pixel < to; ++pixel) {
        const double start = pixel * step;
        const double end = start + step;
        // The second bound holds when rounding puts the last `end` a little beyond the row.
        for (int under = static_cast<int>(start); under < end && under < from; ++under) {
            const double overlap = std::min<double>(end, under + 1) - std::max<double>(start, under);
            if (overlap > 0) taps[pixel].push_back({under, static_cast<float>(overlap / step)});
        }
    }
    return taps;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            // At an odd edge `nearest` repeats the last column or row: of 5 columns, the third new
            // one averages column 4 with itself.
            half.at(x / 2, y / 2) = average({at(x, y), nearest(x + 1, y), nearest(x, y + 1), nearest(x + 1, y + 1)});
        }
    }
    return half;
}

Bitmap Bitmap::shrunkTo(int newWidth, int newHeight) const {
    const auto columns = footprints(width, newWidth);
    const auto rows = footprints(height, newHeight);
    Bitmap result(newWidth, newHeight);
    std::vector<std::array<float, 4>> sums(newWidth);  // colour times coverage, then coverage
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(sums, std::array<float, 4>{});
        for (const Tap& row : rows[y]) {
            for (int x = 0; x < newWidth; ++x) {
                for (const Tap& column : columns[x]) {
                    const Pixel& pixel = at(column.from, row.from);
                    // The shares of a footprint add up to one, so these weights add up to the mean
                    // alpha, which is both the new coverage and the divisor that gives the colour
                    // back.
                    const float weight = row.share * column.share * pixel.a;
                    sums[x][0] += weight * pixel.r;
                    sums[x][1] += weight * pixel.g;
                    sums[x][2] += weight * pixel.b;
                    sums[x][3] += weight;
                }
            }
        }
        for (int x = 0; x < newWidth; ++x) {
            const auto& [r, g, b, coverage] = sums[x];
            const auto level = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
            // A pixel with nothing visible under it keeps the clear default.
            if (coverage > 0)
                result.at(x, y) = {level(r / coverage), level(g / coverage), level(b / coverage), level(coverage)};
        }
    }
    return result;
}

Bitmap Bitmap::cropped(int left, int top, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) std::copy_n(&at(left, top + y), newWidth, &result.at(0, y));
    return result;
}

// Needs at least one pixel, since `nearest` has no edge to clamp to in an empty bitmap.
Bitmap Bitmap::framed() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Rows -1 and `height` clamp to the first and the last, which fills the top and bottom of
        // the frame.
        std::copy_n(&nearest(0, y - 1), width, &result.at(1, y));
        result.at(0, y) = result.at(1, y);
        result.at(width + 1, y) = result.at(width, y);
    }
    // Runs over the inner pixels only, so that the neighbours `bleedAround` touches exist.
    // Coloured pixels stay at alpha 0, so the colour spreads no further than one pixel.
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            if (result.at(x, y).a > 0) result.bleedAround(x, y);
        }
    }
    return result;
}

void Bitmap::bleedAround(int x, int y) {
    // A clear pixel at a corner can be passed over here: it lies beside two of these four visible
    // neighbours, and they colour it.
    const bool isInland = at(x - 1, y).a && at(x + 1, y).a && at(x, y - 1).a && at(x, y + 1).a;
    if (isInland) return;

    Pixel clear = at(x, y);
    clear.a = 0;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            if (at(column, row).a == 0) at(column, row) = clear;
        }
    }
}

void Bitmap::desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 1000, so a grey pixel keeps its level and no result exceeds 255.
        const auto luma = static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
        pixel = {luma, luma, luma, pixel.a};
    }
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    if (isEmpty()) return false;
    // SDL only reads the pixels that it borrows here.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 0,
                                                          pitchOf(*this), kPixelFormat));
    return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

}  // namespace peach
