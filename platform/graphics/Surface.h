#pragma once

#include <SDL.h>

#include "platform/core/Owned.h"
#include "platform/graphics/Bitmap.h"

namespace peach {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// SDL's name for the layout of a `Pixel`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.getWidth() * static_cast<int>(sizeof(Pixel));
}

/// Empty if there is no surface.
Bitmap toBitmap(Surface surface);

}  // namespace peach
