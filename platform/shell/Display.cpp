#include "platform/shell/Display.h"

#include <string_view>

#include "platform/scene/Stage.h"

namespace peach {
namespace {

/// Room on the desktop for the window's title and borders.
constexpr int kDecoration = 48;

constexpr float kSmallestScale = 0.25f;

SDL_Point screenAt(float scale) {
    return {static_cast<int>(std::lround(screen::kSize.width * scale)),
            static_cast<int>(std::lround(screen::kSize.height * scale))};
}

float largestScale() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
    const float scale = std::min(desktop.w / screen::kSize.width, (desktop.h - kDecoration) / screen::kSize.height);
    return std::max(scale, kSmallestScale);
}

/// The drivers that may show something here. Left to itself SDL would settle for one that shows nothing, and let
/// Wayland's library complain on the way.
std::string visibleDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        names.append(names.empty() ? "" : ",").append(name);
    }
    return names;
}

}  // namespace

std::unique_ptr<Display> Display::openWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());  // the environment still has the last word
    auto display = std::make_unique<Display>();
    if (!display->video.isStarted ||
        !display->create(title, screenAt(largestScale()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                         SDL_RENDERER_PRESENTVSYNC, Canvas::Loading::AtOnce)) {
        return nullptr;
    }
    const SDL_Point smallest = screenAt(kSmallestScale);
    SDL_SetWindowMinimumSize(&display->getWindow(), smallest.x, smallest.y);
    return display;
}

std::unique_ptr<Display> Display::openOffscreen(int scale, Canvas::Loading loading, bool inSoftware) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the event that SDL makes of an interrupt
    auto display = std::make_unique<Display>();
    if (!display->video.isStarted || !display->create({}, screenAt(static_cast<float>(scale)), SDL_WINDOW_HIDDEN,
                                                      inSoftware ? SDL_RENDERER_SOFTWARE : 0, loading)) {
        return nullptr;
    }
    return display;
}

void Display::drawStage() {
    canvas->drawFrame([this] { Stage::getInstance().draw(*canvas); });
}

bool Display::create(const std::string& title, SDL_Point size, Uint32 windowFlags, Uint32 rendererFlags,
                     Canvas::Loading loading) {
    // Asking for OpenGL from the start spares SDL making the window a second time.
    for (const Uint32 flags : {windowFlags | SDL_WINDOW_OPENGL, windowFlags}) {
        window.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
        if (window) break;
    }
    if (!window) return false;

    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    if (!renderer) return false;
    canvas.emplace(*renderer, loading);
    return true;
}

}  // namespace peach
