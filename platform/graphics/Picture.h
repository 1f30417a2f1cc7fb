#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace peach {

class Atlas;
class Bitmap;
class PictureTextures;

/// Something to draw. Its size is known at once; its pixels are made only when a canvas needs them.
/// The pictures in files come from `Pictures`.
class Picture final : public Object {
public:
    using Painter = std::function<Bitmap()>;

    /// A picture without a painter draws nothing.
    explicit Picture(std::string name, Size size = {}, Painter painter = {});
    ~Picture() override;

    const std::string& getName() const { return name; }

    /// In design pixels.
    Size getSize() const { return size; }
    Rect getBounds() const { return {{}, size}; }

    /// The same picture without its colours, as on a disabled button. It is made on first use and then kept.
    Picture& greyed();

    /// Puts the pixels on the pages of `atlas` unless they are there. Null if there is nothing to draw.
    const PictureTextures* prepare(Atlas& atlas);

private:
    std::string name;
    Size size;
    Painter painter;
    std::unique_ptr<PictureTextures> textures;
    Ref<Picture> grey;
};

}  // namespace peach
