#include "platform/graphics/PictureTextures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics/Atlas.h"

namespace peach {
namespace {

constexpr int kReductions = 2;

/// Larger pictures are scenery, which is never drawn small. In design pixels.
constexpr float kLongestReducedSide = 512;

/// Smooth sampling stays clean up to this many pixels of a texture on one of the screen.
constexpr float kMostMinification = 2.6f;

/// The bitmap as fine as `density` pixels to a design pixel, or as it is if it is no finer.
Bitmap coarsened(Bitmap bitmap, Size design, float density) {
    if (density <= 0) return bitmap;
    const auto side = [&](float length) { return std::max(1, static_cast<int>(std::ceil(length * density))); };
    const int width = side(design.width);
    const int height = side(design.height);
    if (width >= bitmap.getWidth() && height >= bitmap.getHeight()) return bitmap;
    return bitmap.shrunkTo(std::min(width, bitmap.getWidth()), std::min(height, bitmap.getHeight()));
}

}  // namespace

PictureTextures::PictureTextures(Atlas& atlas, Bitmap original, Size design) : atlas(&atlas) {
    const int width = original.getWidth();
    const int height = original.getHeight();
    const Bitmap bitmap = coarsened(std::move(original), design, atlas.getDensity());
    if (bitmap.getWidth() < width || bitmap.getHeight() < height) coarsenedFor = atlas.getDensity();
    backdrop = !Atlas::sharesPage(bitmap) && bitmap.isOpaque();
    Size pixels{static_cast<float>(bitmap.getWidth()), static_cast<float>(bitmap.getHeight())};
    if (!addLevel(bitmap, design, pixels)) return;
    if (std::max(design.width, design.height) > kLongestReducedSide) return;

    Bitmap reduced;
    for (int step = 0; step < kReductions; ++step) {
        reduced = (step == 0 ? bitmap : reduced).halved();
        pixels = {pixels.width / 2, pixels.height / 2};
        if (!addLevel(reduced, design, pixels)) return;
    }
}

PictureTextures::~PictureTextures() {
    for (const Level& level : levels) level.page->remove(level.slot);
}

bool PictureTextures::isOn(const Atlas& wanted) const {
    if (atlas != &wanted || levels.empty() || !levels.front().page->getTexture()) return false;
    return coarsenedFor == 0 || coarsenedFor >= wanted.getDensity();
}

const PictureTextures::Level& PictureTextures::levelFor(float zoom) const {
    const auto sharpEnough = [&](const Level& level) { return level.density <= zoom * kMostMinification; };
    const auto found = std::ranges::find_if(levels, sharpEnough);
    return found == levels.end() ? levels.back() : *found;
}

bool PictureTextures::addLevel(const Bitmap& bitmap, Size design, Size pixels) {
    // Alone on its page, an opaque picture needs no frame: it has no clear pixels, and the page's edge repeats its own.
    const bool isBare = backdrop && !Atlas::sharesPage(bitmap);
    const auto placed = isBare ? atlas->add(bitmap) : atlas->add(bitmap.framed());
    if (!placed) return false;

    const auto& [page, slot] = *placed;
    const float frame = isBare ? 0 : 1;
    const Vec2 texel{1.0f / page->getWidth(), 1.0f / page->getHeight()};
    const Vec2 density{pixels.width / design.width, pixels.height / design.height};
    const Vec2 lowerLeft{(slot.x + frame) * texel.x, (slot.y + frame + pixels.height) * texel.y};
    levels.push_back({page, slot, density.x, {{density.x * texel.x, 0}, {0, -density.y * texel.y}, lowerLeft}});
    return true;
}

}  // namespace peach
