/*
 * Makes a picture's pixels when an atlas first asks for them and keeps the textures for later
 * calls. prepare runs the painter again if the textures it holds are not on the given atlas, and
 * drops the painter once that brings nothing usable.
 */
#include "platform/graphics/Picture.h"

#include <utility>

#include "platform/graphics/Atlas.h"
#include "platform/graphics/PictureTextures.h"

namespace peach {

Picture::Picture(std::string name, Size size, Painter painter)
    : name(std::move(name)), size(size), painter(std::move(painter)) {}

Picture::~Picture() = default;

Picture& Picture::greyed() {
    if (!painter) return *this;
    if (!grey) {
        // The lambda holds its own copy of the painter, so the grey picture still works after
        // prepare has cleared this one's.
        grey = make<Picture>(name, size, [paint = painter] {
            Bitmap bitmap = paint();
            bitmap.desaturate();
            return bitmap;
        });
        Atlas::preload(*grey);
    }
    return *grey;
}

const PictureTextures* Picture::prepare(Atlas& atlas) {
    if (textures && textures->isOn(atlas)) return textures.get();
    if (!painter) return nullptr;

    if (Bitmap bitmap = painter(); !bitmap.isEmpty()) {
        const Size design = size.width > 0 && size.height > 0
                                ? size
                                : Size{static_cast<float>(bitmap.getWidth()) / kPixelDensity,
                                       static_cast<float>(bitmap.getHeight()) / kPixelDensity};
        textures = std::make_unique<PictureTextures>(atlas, std::move(bitmap), design);
        if (textures->isOn(atlas)) return textures.get();
    }
    painter = nullptr;  // what failed once is not tried again in every frame
    return nullptr;
}

}  // namespace peach
