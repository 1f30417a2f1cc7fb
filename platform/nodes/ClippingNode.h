#pragma once

#include "platform/scene/Node.h"

namespace peach {

/// A node whose children show everywhere but where its stencil is: a veil with a hole.
class ClippingNode : public Node {
public:
    /// The stencil, usually a sprite, is placed as a child would be, but is not one.
    explicit ClippingNode(Node* stencil);

    Node& getStencil() const { return *stencil; }

protected:
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;

private:
    Ref<Node> stencil;
};

}  // namespace peach
