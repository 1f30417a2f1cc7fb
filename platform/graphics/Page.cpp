#include "platform/graphics/Page.h"

#include <algorithm>

namespace peach {
namespace {

/// Shelves come in few heights, so that pictures of about the same height share one.
constexpr int kShelfStep = 16;

/// A picture may stand on a shelf this much higher than the one it would be given.
constexpr float kMostHeadroom = 1.5f;

}  // namespace

Page::Page(SDL_Renderer& renderer, int width, int height) : width(width), height(height), rows(height) {
    texture.reset(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

std::optional<SDL_Rect> Page::add(const Bitmap& bitmap) {
    if (!texture) return {};
    const auto corner = findRoom(bitmap.getWidth(), bitmap.getHeight());
    if (!corner) return {};

    const SDL_Rect slot{corner->x, corner->y, bitmap.getWidth(), bitmap.getHeight()};
    SDL_UpdateTexture(texture.get(), &slot, &bitmap.at(0, 0), pitchOf(bitmap));
    return slot;
}

void Page::remove(const SDL_Rect& slot) {
    Shelf& shelf = shelves.at(slot.y);
    shelf.columns.giveBack(slot.x, slot.w);
    if (!shelf.columns.isUnused()) return;
    rows.giveBack(slot.y, shelf.height);
    shelves.erase(slot.y);
}

std::optional<SDL_Point> Page::findRoom(int wantedWidth, int wantedHeight) {
    if (wantedWidth > width || wantedHeight > height) return {};
    const int shelfHeight = std::min(height, (wantedHeight + kShelfStep - 1) / kShelfStep * kShelfStep);

    for (auto& [top, shelf] : shelves) {
        if (shelf.height < shelfHeight || shelf.height > shelfHeight * kMostHeadroom) continue;
        if (const auto left = shelf.columns.take(wantedWidth)) return SDL_Point{*left, top};
    }

    const auto top = rows.take(shelfHeight);
    if (!top) return {};
    Shelf& shelf = shelves.emplace(*top, Shelf{shelfHeight, SpanAllocator(width)}).first->second;
    return SDL_Point{*shelf.columns.take(wantedWidth), *top};
}

}  // namespace peach
