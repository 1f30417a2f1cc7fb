#include "platform/graphics/PictureTextures.h"

#include <algorithm>

#include "platform/graphics/Atlas.h"

namespace peach {
namespace {

constexpr int kReductions = 2;

/// Larger pictures are scenery, which is never drawn small.
constexpr int kLongestReducedSide = 1024;

/// Smooth sampling stays clean up to this many pixels of a texture on one of the screen.
constexpr float kMostMinification = 2.6f;

}  // namespace

PictureTextures::PictureTextures(Atlas& atlas, const Bitmap& bitmap, float density)
    : atlas(&atlas), backdrop(!Atlas::sharesPage(bitmap) && bitmap.isOpaque()) {
    const float designHeight = static_cast<float>(bitmap.getHeight()) / density;
    if (!addLevel(bitmap, density, designHeight)) return;
    if (std::max(bitmap.getWidth(), bitmap.getHeight()) > kLongestReducedSide) return;

    Bitmap reduced;
    for (int step = 0; step < kReductions; ++step) {
        reduced = (step == 0 ? bitmap : reduced).halved();
        density /= 2;
        if (!addLevel(reduced, density, designHeight)) return;
    }
}

PictureTextures::~PictureTextures() {
    for (const Level& level : levels) level.page->remove(level.slot);
}

const PictureTextures::Level& PictureTextures::levelFor(float zoom) const {
    const auto sharpEnough = [&](const Level& level) { return level.density <= zoom * kMostMinification; };
    const auto found = std::ranges::find_if(levels, sharpEnough);
    return found == levels.end() ? levels.back() : *found;
}

bool PictureTextures::addLevel(const Bitmap& bitmap, float density, float designHeight) {
    // Alone on its page, an opaque picture needs no frame: it has no clear pixels, and the page's edge repeats its own.
    const bool isBare = backdrop && !Atlas::sharesPage(bitmap);
    const auto placed = isBare ? atlas->add(bitmap, Page::Storage::Opaque) : atlas->add(bitmap.framed());
    if (!placed) return false;

    const auto& [page, slot] = *placed;
    const float frame = isBare ? 0 : 1;
    const Vec2 texel{1.0f / page->getWidth(), 1.0f / page->getHeight()};
    const Vec2 lowerLeft{(slot.x + frame) * texel.x, (slot.y + frame + designHeight * density) * texel.y};
    levels.push_back({page, slot, density, {{density * texel.x, 0}, {0, -density * texel.y}, lowerLeft}});
    return true;
}

}  // namespace peach
