#pragma once

#include <memory>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace peach {

class Display;

/// A screen that nobody sees, for screenshots, tests and measurements. It needs no display: it draws with OpenGL as
/// the window does, or in software where there is none.
class Offscreen {
public:
    enum class Rasterizer { Best, Software };

    struct Options {
        int scale = 1;  ///< pixels to a design pixel
        Canvas::Loading loading = Canvas::Loading::WhenDrawn;
        Rasterizer rasterizer = Rasterizer::Best;
    };

    /// Null, with the reason in the log, if nothing here can draw.
    static std::unique_ptr<Offscreen> open();
    static std::unique_ptr<Offscreen> open(const Options& options);

    explicit Offscreen(std::unique_ptr<Display> display);
    ~Offscreen();

    /// Draws the stage and returns its pixels: `capture().savePng(file)` is a screenshot.
    Bitmap capture();

    /// Draws the stage and waits until that is done.
    void drawStage();

    /// For drawing past the scene graph, to compare the two. `finish` waits until that is done.
    SDL_Renderer& getRenderer();
    void finish();

private:
    std::unique_ptr<Display> display;
};

}  // namespace peach
