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

/// Pixels of a picture to one of its smallest reduction.
constexpr int kGrid = 1 << kReductions;

/// Part of a bitmap, in its pixels from the top left.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;
    bool isEmpty() const { return right <= left || bottom <= top; }
};

/// Where the visible pixels lie, with the room around them that smooth sampling of the smallest reduction reaches
/// into. The edges lie on that reduction's grid, so that each reduction of the part is part of the reduction of the
/// whole. Empty if nothing shows.
Box visiblePart(const Bitmap& bitmap) {
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    Box seen{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            seen = {std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x + 1),
                    std::max(seen.bottom, y + 1)};
        }
    }
    if (seen.isEmpty()) return {};
    // A pixel of the screen mixes the pixels of the texture that lie less than one of them from its centre.
    constexpr int kRoom = kGrid;
    const auto before = [](int edge) { return std::max(0, edge - kRoom) / kGrid * kGrid; };
    const auto after = [](int edge, int end) { return std::min(end, (edge + kRoom + kGrid - 1) / kGrid * kGrid); };
    return {before(seen.left), before(seen.top), after(seen.right, width), after(seen.bottom, height)};
}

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

PictureTextures::PictureTextures(Atlas& atlas, Bitmap original, Size design) : atlas(&atlas), visible{{}, design} {
    const int width = original.getWidth();
    const int height = original.getHeight();
    Bitmap bitmap = coarsened(std::move(original), design, atlas.getDensity());
    if (bitmap.getWidth() < width || bitmap.getHeight() < height) coarsenedFor = atlas.getDensity();
    backdrop = !Atlas::sharesPage(bitmap) && bitmap.isOpaque();
    // One large enough for a page of its own keeps all of it: cut down, it would crowd the shared pages.
    if (Atlas::sharesPage(bitmap)) bitmap = keepVisible(std::move(bitmap));

    Size pixels{static_cast<float>(bitmap.getWidth()), static_cast<float>(bitmap.getHeight())};
    if (!addLevel(bitmap, pixels)) return;
    if (std::max(design.width, design.height) > kLongestReducedSide) return;

    Bitmap reduced;
    for (int step = 0; step < kReductions; ++step) {
        reduced = (step == 0 ? bitmap : reduced).halved();
        pixels = {pixels.width / 2, pixels.height / 2};
        if (!addLevel(reduced, pixels)) return;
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

Bitmap PictureTextures::keepVisible(Bitmap bitmap) {
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const Box part = visiblePart(bitmap);
    if (part.isEmpty() || part == Box{0, 0, width, height}) return bitmap;

    const Vec2 density{static_cast<float>(width) / visible.size.width,
                       static_cast<float>(height) / visible.size.height};
    const auto across = [&](int from, int to) { return static_cast<float>(to - from) / density.x; };
    const auto down = [&](int from, int to) { return static_cast<float>(to - from) / density.y; };
    visible = {{across(0, part.left), down(part.bottom, height)},
               {across(part.left, part.right), down(part.top, part.bottom)}};
    return bitmap.cropped(part.left, part.top, part.right - part.left, part.bottom - part.top);
}

bool PictureTextures::addLevel(const Bitmap& bitmap, Size pixels) {
    // Alone on its page, an opaque picture needs no frame: it has no clear pixels, and the page's edge repeats its own.
    const bool isBare = backdrop && !Atlas::sharesPage(bitmap);
    const auto placed = isBare ? atlas->add(bitmap) : atlas->add(bitmap.framed());
    if (!placed) return false;

    const auto& [page, slot] = *placed;
    const float frame = isBare ? 0 : 1;
    const Vec2 texel{1.0f / page->getWidth(), 1.0f / page->getHeight()};
    const Vec2 density{pixels.width / visible.size.width, pixels.height / visible.size.height};
    const Vec2 lowerLeft{(slot.x + frame) * texel.x, (slot.y + frame + pixels.height) * texel.y};
    const Transform onPage{{density.x * texel.x, 0}, {0, -density.y * texel.y}, lowerLeft};
    levels.push_back({page, slot, density.x, onPage * Transform::place(-visible.origin)});
    return true;
}

}  // namespace peach
