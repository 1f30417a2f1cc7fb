#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/Page.h"

namespace peach {

class Atlas;

/// The room that a picture holds on the pages of an atlas: the pixels of the part that shows, no finer than the screen
/// shows them, and, since a texture that is drawn much smaller than it is flickers, copies of a half and a quarter of
/// that size. A picture that shares a page keeps none of the clear edges that many have, and they are not drawn.
class PictureTextures {
public:
    struct Level {
        std::shared_ptr<Page> page;
        SDL_Rect slot;
        float density;        ///< pixels to a design pixel, across
        Transform toTexture;  ///< from the picture's design pixels to the page's texture coordinates
    };

    /// The bitmap covers `design`, in design pixels.
    PictureTextures(Atlas& atlas, Bitmap original, Size design);
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;
    ~PictureTextures();

    /// False too where the pixels were made coarser for a screen smaller than the atlas's now.
    bool isOn(const Atlas& wanted) const;

    /// A large picture without holes, which is quicker to copy than to blend.
    bool isBackdrop() const { return backdrop; }

    /// The level for drawing a design pixel of the picture on `zoom` pixels of the screen.
    const Level& levelFor(float zoom) const;

    /// The part of the picture that is kept, in its design pixels: nothing outside it shows.
    const Rect& getVisible() const { return visible; }

private:
    /// Crops the bitmap, which covers the whole picture, to the part that shows, and notes where that lies.
    Bitmap keepVisible(Bitmap bitmap);

    /// The visible part covers `pixels` of the bitmap from its top left: a halved one of odd size has half a pixel
    /// over.
    bool addLevel(const Bitmap& bitmap, Size pixels);

    Atlas* atlas;
    Rect visible;
    std::vector<Level> levels;
    bool backdrop = false;
    float coarsenedFor = 0;  ///< the atlas's density for which the pixels were made coarser, or 0 if they were not
};

}  // namespace peach
