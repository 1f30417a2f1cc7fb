#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/nodes/Sprite.h"

namespace peach {

/// A picture that is stretched to the node's size while its borders keep their width.
class NineSlice : public Sprite {
public:
    /// The borders are a third of the picture each.
    explicit NineSlice(std::string_view picture);
    NineSlice(std::string_view picture, const Insets& borders);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Insets borders;
};

}  // namespace peach
