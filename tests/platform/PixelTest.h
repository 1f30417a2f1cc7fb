/*
 * Lets a test draw the stage into an offscreen surface and ask about colours and areas in it. The
 * constructor opens the surface and SetUp stops the test if that failed, since the other methods
 * use it unchecked. Each question captures a new frame, which pixelAt reads with y counted from
 * the bottom, as the scene does. Colours are compared with a small tolerance.
 */
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "tests/platform/StagedTest.h"

namespace peach {

/// A stage whose pixels are looked at. It is black, and "white.png" is a white square.
class PixelTest : public StagedTest {
protected:
    struct Probe {
        Vec2 point;
        Color color;
    };

    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kBlue{0, 0, 255};
    // In writeTiles, a tile without a colour keeps the pixels of the new bitmap.
    static constexpr std::optional<Color> kClear{};

    explicit PixelTest(Offscreen::Rasterizer rasterizer = Offscreen::Rasterizer::Best) {
        reopen({.rasterizer = rasterizer});
        writeSquare("white.png", colors::kWhite);
    }

    // The check waits until here because a fatal assertion cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(surface) << testing::PrintToString(logged); }

    void reopen(const Offscreen::Options& options) {
        // The old surface is closed first; a plain assignment would open the new one while the old
        // one still existed.
        surface.reset();
        surface = Offscreen::open(options);
    }

    /// A picture of flat tiles, 10 design pixels each, in rows from the top.
    void writeTiles(std::string_view name, const std::vector<std::vector<std::optional<Color>>>& rows) const {
        constexpr int kTile = 10 * kPixelDensity;
        // The first row sets the width, so there must be one, and no other row may be shorter.
        Bitmap bitmap(std::ssize(rows.front()) * kTile, std::ssize(rows) * kTile);
        for (int y = 0; y < bitmap.getHeight(); ++y) {
            for (int x = 0; x < bitmap.getWidth(); ++x) {
                if (const auto tile = rows[y / kTile][x / kTile])
                    bitmap.at(x, y) = {tile->r, tile->g, tile->b, kOpaque};
            }
        }
        ASSERT_TRUE(bitmap.savePng(assetFolder.getPath() / name));
    }

    void expectColors(const std::vector<Probe>& probes) {
        const Bitmap frame = surface->capture();
        for (const auto& [point, color] : probes) {
            const Color seen = pixelAt(frame, point);
            // The unary plus makes the channels print as numbers, not as characters.
            EXPECT_TRUE(areAlike(seen, color))
                << "at " << point.x << ", " << point.y << " it is " << +seen.r << ", " << +seen.g << ", " << +seen.b;
        }
    }

    /// The rectangle around all pixels of other colours.
    Rect areaUnlike(Color ground) {
        const Bitmap frame = surface->capture();
        // The corners start crossed over, low at the top right and high at the origin, so that the
        // first pixel found sets both.
        Vec2 low = screen::kSize.at(anchor::kTopRight);
        Vec2 high;
        for (int row = 0; row < static_cast<int>(screen::kSize.height); ++row) {
            for (int column = 0; column < static_cast<int>(screen::kSize.width); ++column) {
                const auto x = static_cast<float>(column);
                const auto y = static_cast<float>(row);
                if (areAlike(pixelAt(frame, {x, y}), ground)) continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                // The far edge lies one past the pixel: a lone pixel at 3, 5 gives a rectangle of
                // 1 by 1. Rows come in rising order, so y needs no maximum.
                high = {std::max(high.x, x + 1), y + 1};
            }
        }
        // A pixel found makes high at least 1, 1, so zero means that there was none.
        return high == Vec2{} ? Rect{} : Rect{low, {high.x - low.x, high.y - low.y}};
    }

    Bitmap capture() const { return surface->capture(); }

    bool drawsInSoftware() const {
        SDL_RendererInfo info{};
        // If the renderer cannot be queried, the answer is false.
        return SDL_GetRendererInfo(&surface->getRenderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    /// As a player who makes the window larger: `scale` pixels to a design pixel.
    void growScreen(int scale) const {
        resizeScreen(static_cast<int>(screen::kSize.width) * scale, static_cast<int>(screen::kSize.height) * scale);
    }

    void resizeScreen(int width, int height) const {
        SDL_SetWindowSize(SDL_RenderGetWindow(&surface->getRenderer()), width, height);
    }

private:
    static Color pixelAt(const Bitmap& frame, Vec2 point) {
        // Row 0 of a bitmap is its top: in a frame 100 high, y = 0 reads row 99.
        return frame.at(static_cast<int>(point.x), frame.getHeight() - 1 - static_cast<int>(point.y)).color();
    }

    static bool areAlike(Color a, Color b) {
        constexpr int kRounding = 4;
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kRounding;
    }

    std::unique_ptr<Offscreen> surface;
};

}  // namespace peach
