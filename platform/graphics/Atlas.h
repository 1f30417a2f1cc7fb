#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Page.h"

namespace peach {

/// The textures of one renderer. Small pictures share pages, so that many are drawn in one call; a large one has a
/// page to itself. A page lives as long as a picture stands on it.
class Atlas {
public:
    struct Placement {
        std::shared_ptr<Page> page;
        SDL_Rect slot;
    };

    Atlas(SDL_Renderer& renderer, Canvas::Loading loading);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Prepares the picture now if there is an atlas that wants pictures as they are loaded.
    static void preload(Picture& picture);

    static bool sharesPage(const Bitmap& bitmap);

    /// Pixels of the screen to a design pixel, rounded up to a quarter: no picture is kept finer than that. A screen
    /// that grows past it asks for its pictures again.
    float getDensity() const { return density; }
    void fitScreen();

    /// Nothing, with the reason in the log, if the renderer can't hold it. `storage` is for a page of its own.
    std::optional<Placement> add(const Bitmap& bitmap, Page::Storage storage = Page::Storage::Coverage);

private:
    static inline Atlas* preloading = nullptr;

    SDL_Renderer& renderer;
    float density = 0;
    std::vector<std::weak_ptr<Page>> pages;
    std::shared_ptr<Page> newestShared;  ///< kept, or a lone label would cost a new page whenever it changes
};

}  // namespace peach
