#pragma once

#include <string_view>

#include "platform/graphics/Picture.h"
#include "platform/scene/Node.h"

namespace peach {

/// A node that shows a picture. It takes the picture's size and is anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {});

    void setPicture(std::string_view name);
    Picture& getPicture() const { return *picture; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Ref<Picture> picture;
};

}  // namespace peach
