/*
 * Draws the stage with no window, through a Display that the object owns. One way hands back the
 * pixels, the other only waits for the drawing to end, so that it can be timed.
 */
#include "platform/shell/Offscreen.h"

#include "platform/core/Log.h"
#include "platform/graphics/Surface.h"
#include "platform/shell/Display.h"

namespace peach {

std::unique_ptr<Offscreen> Offscreen::open() {
    return open(Options{});
}

std::unique_ptr<Offscreen> Offscreen::open(const Options& options) {
    auto display = Display::openOffscreen(options.scale, options.loading, options.rasterizer == Rasterizer::Software);
    if (display) return std::make_unique<Offscreen>(std::move(display));
    Log::warning(std::string("Cannot draw off the screen: ") + SDL_GetError());
    return nullptr;
}

Offscreen::Offscreen(std::unique_ptr<Display> display) : display(std::move(display)) {}

// Defaulted here and not in the header, where Display is only declared and a unique_ptr could not
// delete it.
Offscreen::~Offscreen() = default;

Bitmap Offscreen::capture() {
    display->drawStage();
    return display->getCanvas().readPixels();
}

void Offscreen::drawStage() {
    display->drawStage();
    finish();
}

SDL_Renderer& Offscreen::getRenderer() {
    return display->getRenderer();
}

/// No pixel can be read before all drawing is done.
void Offscreen::finish() {
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Pixel pixel;
    // The pixel is thrown away: reading it makes SDL send off its queued drawing and wait for the
    // result.
    SDL_RenderReadPixels(&getRenderer(), &kCorner, kPixelFormat, &pixel, sizeof pixel);
}

}  // namespace peach
