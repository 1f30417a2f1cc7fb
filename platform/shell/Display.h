#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/core/Owned.h"
#include "platform/graphics/Canvas.h"

namespace peach {

/// A window, seen or not, with its renderer and its canvas.
class Display {
public:
    /// A window as large as fits the desktop. Null if there is none; SDL then knows the reason.
    static std::unique_ptr<Display> openWindow(const std::string& title);

    static std::unique_ptr<Display> openOffscreen(int scale, Canvas::Loading loading, bool inSoftware);

    SDL_Window& getWindow() { return *window; }
    SDL_Renderer& getRenderer() { return *renderer; }
    Canvas& getCanvas() { return *canvas; }

    void drawStage();

private:
    struct Video {
        Video() = default;
        Video(const Video&) = delete;
        ~Video() {
            if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }

        const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    };

    bool create(const std::string& title, SDL_Point size, Uint32 windowFlags, Uint32 rendererFlags,
                Canvas::Loading loading);

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::optional<Canvas> canvas;
};

}  // namespace peach
