#include "platform/graphics/Page.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace peach {
namespace {

/// Shelves come in few heights, so that pictures of about the same height share one.
constexpr int kShelfStep = 16;

/// A picture may stand on a shelf this much higher than the one it would be given.
constexpr float kMostHeadroom = 1.5f;

/// Brightness for every pixel, then the two colour planes for every square of four.
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_IYUV;

/// The planes of the opaque format, in full range as a photograph keeps them: brightness, blue and red difference.
std::vector<Uint8> toPlanes(const Bitmap& bitmap) {
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const int colourWidth = (width + 1) / 2;
    const int colourHeight = (height + 1) / 2;
    const auto colourArea = static_cast<std::size_t>(colourWidth) * colourHeight;
    std::vector<Uint8> planes(static_cast<std::size_t>(width) * height + 2 * colourArea);
    const auto level = [](float value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); };

    Uint8* brightness = planes.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel& p = bitmap.at(x, y);
            *brightness++ = level(0.299f * p.r + 0.587f * p.g + 0.114f * p.b);
        }
    }
    Uint8* blue = brightness;
    Uint8* red = blue + colourArea;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            float r = 0, g = 0, b = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Pixel& p = bitmap.at(std::min(x + dx, width - 1), std::min(y + dy, height - 1));
                r += p.r / 4.0f;
                g += p.g / 4.0f;
                b += p.b / 4.0f;
            }
            *blue++ = level(128 - 0.168736f * r - 0.331264f * g + 0.5f * b);
            *red++ = level(128 + 0.5f * r - 0.418688f * g - 0.081312f * b);
        }
    }
    return planes;
}

}  // namespace

Page::Page(SDL_Renderer& renderer, int width, int height, Storage storage)
    : width(width), height(height), rows(height) {
    if (storage == Storage::Opaque) {
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);  // the full range, which `toPlanes` makes
        texture.reset(SDL_CreateTexture(&renderer, kOpaqueFormat, SDL_TEXTUREACCESS_STATIC, width, height));
        if (texture) format = kOpaqueFormat;
    }
    if (!texture) texture.reset(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

std::optional<SDL_Rect> Page::add(const Bitmap& bitmap) {
    if (!texture) return {};
    const auto corner = findRoom(bitmap.getWidth(), bitmap.getHeight());
    if (!corner) return {};

    const SDL_Rect slot{corner->x, corner->y, bitmap.getWidth(), bitmap.getHeight()};
    upload(slot, bitmap);
    return slot;
}

void Page::upload(const SDL_Rect& slot, const Bitmap& bitmap) {
    if (format == kPixelFormat) {
        SDL_UpdateTexture(texture.get(), &slot, &bitmap.at(0, 0), pitchOf(bitmap));
        return;
    }
    SDL_UpdateTexture(texture.get(), &slot, toPlanes(bitmap).data(), slot.w);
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
