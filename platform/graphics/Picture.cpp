#include "platform/graphics/Picture.h"

#include "platform/graphics/Atlas.h"
#include "platform/graphics/PictureTextures.h"

namespace peach {

Picture::Picture(std::string name, Size size, Painter painter)
    : name(std::move(name)), size(size), painter(std::move(painter)) {}

Picture::~Picture() = default;

Picture& Picture::greyed() {
    if (!painter) return *this;
    if (!grey) {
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

    if (const Bitmap bitmap = painter(); !bitmap.isEmpty()) {
        const float density = size.width > 0 ? static_cast<float>(bitmap.getWidth()) / size.width : kPixelDensity;
        textures = std::make_unique<PictureTextures>(atlas, bitmap, density);
        if (textures->isOn(atlas)) return textures.get();
    }
    painter = nullptr;  // what failed once is not tried again in every frame
    return nullptr;
}

}  // namespace peach
