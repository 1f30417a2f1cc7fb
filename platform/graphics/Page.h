#pragma once

#include <map>
#include <optional>

#include "platform/graphics/SpanAllocator.h"
#include "platform/graphics/Surface.h"

namespace peach {

/// A texture on which pictures stand side by side on shelves. The room that one leaves is used again.
class Page {
public:
    Page(SDL_Renderer& renderer, int width, int height);

    /// Copies the bitmap onto the page if there is room for it, and tells where.
    std::optional<SDL_Rect> add(const Bitmap& bitmap);
    void remove(const SDL_Rect& slot);

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// Null once the page is abandoned.
    SDL_Texture* getTexture() const { return texture.get(); }

    /// Pictures may outlive the renderer; its textures must not.
    void abandon() { texture.reset(); }

private:
    struct Shelf {
        int height;
        SpanAllocator columns;
    };

    std::optional<SDL_Point> findRoom(int wantedWidth, int wantedHeight);

    Texture texture;
    int width;
    int height;
    SpanAllocator rows;
    std::map<int, Shelf> shelves;  ///< by their top
};

}  // namespace peach
