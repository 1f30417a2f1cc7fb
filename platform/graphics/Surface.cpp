#include "platform/graphics/Surface.h"

namespace peach {

Bitmap toBitmap(Surface surface) {
    // Colours by index, and the one colour that stands for clear, are looked up on the way; any other layout is read
    // straight into the bitmap.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return {};

    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          kPixelFormat, &bitmap.at(0, 0), pitchOf(bitmap)) != 0) {
        return {};
    }
    return bitmap;
}

}  // namespace peach
