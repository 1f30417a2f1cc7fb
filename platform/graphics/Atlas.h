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

    /// While one lives, the small pictures that are prepared stay on one page as far as they fit, so that the parts of
    /// one figure are drawn in one call.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    /// Prepares the picture now if there is an atlas that wants pictures as they are loaded.
    static void preload(Picture& picture);

    static bool sharesPage(const Bitmap& bitmap);

    /// Pixels of the screen to a design pixel, rounded up to a quarter: no picture is kept finer than that. A screen
    /// that grows past it asks for its pictures again.
    float getDensity() const { return density; }
    void fitScreen();

    /// Nothing, with the reason in the log, if the renderer can't hold it.
    std::optional<Placement> add(const Bitmap& bitmap);

private:
    std::optional<Placement> addToRoom(const Bitmap& bitmap);
    std::optional<Placement> addToNew(const Bitmap& bitmap, std::shared_ptr<Page> page);

    static inline Atlas* preloading = nullptr;
    static inline int group = 0;  ///< the number of the outermost `Together` alive, or 0
    static inline int groupDepth = 0;
    static inline int lastGroup = 0;

    SDL_Renderer& renderer;
    float density = 0;
    std::vector<std::weak_ptr<Page>> pages;
    std::shared_ptr<Page> newestShared;  ///< kept, or a lone label would cost a new page whenever it changes
    std::weak_ptr<Page> groupPage;
    int groupOfPage = 0;
};

}  // namespace peach
