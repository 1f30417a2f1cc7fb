#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/Page.h"

namespace peach {

class Atlas;

/// The room that a picture holds on the pages of an atlas: its own pixels and, since a texture that is drawn much
/// smaller than it is flickers, copies of a half and a quarter of its size.
class PictureTextures {
public:
    struct Level {
        std::shared_ptr<Page> page;
        SDL_Rect slot;
        float density;        ///< pixels to a design pixel
        Transform toTexture;  ///< from the picture's design pixels to the page's texture coordinates
    };

    /// The bitmap has `density` pixels to a design pixel.
    PictureTextures(Atlas& atlas, const Bitmap& bitmap, float density);
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;
    ~PictureTextures();

    bool isOn(const Atlas& wanted) const {
        return atlas == &wanted && !levels.empty() && levels.front().page->getTexture();
    }

    /// A large picture without holes, which is quicker to copy than to blend.
    bool isBackdrop() const { return backdrop; }

    /// The level for drawing a design pixel of the picture on `zoom` pixels of the screen.
    const Level& levelFor(float zoom) const;

private:
    bool addLevel(const Bitmap& bitmap, float density, float designHeight);

    Atlas* atlas;
    std::vector<Level> levels;
    bool backdrop;
};

}  // namespace peach
