/*
 * Draws the node and its children around the stencil, which gets this node's transform but default
 * values for the remaining state.
 */
#include "platform/nodes/ClippingNode.h"

#include "platform/graphics/Canvas.h"

namespace peach {

ClippingNode::ClippingNode(Node* stencil) : stencil(stencil) {}

void ClippingNode::drawWithChildren(Canvas& canvas, const DrawState& state) {
    const auto drawStencil = [&] { stencil->visit(canvas, {state.transform, {}}); };
    canvas.drawAround(drawStencil, [&] { Node::drawWithChildren(canvas, state); });
}

}  // namespace peach
