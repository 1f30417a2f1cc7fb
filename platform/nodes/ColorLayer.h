#pragma once

#include "platform/scene/Node.h"

namespace peach {

/// A flat colour, as large as the screen unless it is given another size. Colour and opacity are the node's own.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color, std::uint8_t opacity = 255);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
};

}  // namespace peach
