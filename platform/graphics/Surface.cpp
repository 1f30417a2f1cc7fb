#include "platform/graphics/Surface.h"

namespace peach {

Bitmap toBitmap(Surface surface) {
    if (surface && surface->format->format != kPixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return {};

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, kPixelFormat, surface->pixels, surface->pitch, kPixelFormat,
                      &bitmap.at(0, 0), pitchOf(bitmap));
    return bitmap;
}

}  // namespace peach
