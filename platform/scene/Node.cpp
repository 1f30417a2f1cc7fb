/*
 * Keeps the tree of nodes, its drawing order and its stage state in step, and draws it. Adding a
 * child to a node on the stage brings the child's subtree on too, and leaving a parent takes it
 * off. A change of order only marks the children unsorted, and `getChildren` sorts them when next
 * asked. Entering and leaving walk copies of the list, as the hooks they call may change the tree.
 */
#include "platform/scene/Node.h"

#include <algorithm>

namespace peach {

Node::~Node() {
    // A child that somebody else still holds outlives this node and must not keep a dangling
    // parent.
    for (Node* child : children) child->parent = nullptr;
}

Transform Node::getTransform() const {
    return Transform::place(position, rotation, scale, contentBox.origin + contentBox.size.at(anchorPoint));
}

Transform Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isVisibleWithAncestors() const {
    return visible && (!parent || parent->isVisibleWithAncestors());
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    if (!std::exchange(areChildrenSorted, true)) {
        // `arrival` settles ties, as this sort is not stable: z-orders 1, 0, 1 in order of arrival
        // come out as second, first, third.
        std::ranges::sort(children, {}, [](const Node* child) { return std::pair(child->zOrder, child->arrival); });
    }
    return children;
}

Node* Node::getChildByTag(int wanted) const {
    const auto found = std::ranges::find(children, wanted, &Node::tag);
    return found != children.end() ? found->get() : nullptr;
}

void Node::adopt(Node& child, std::optional<int> z, std::optional<int> childTag) {
    static std::uint64_t arrivals = 0;

    child.leaveParent();
    child.parent = this;
    child.zOrder = z.value_or(child.zOrder);
    child.tag = childTag.value_or(child.tag);
    child.arrival = ++arrivals;
    // Comparing with the last child is enough, as the newcomer has the highest arrival: after a
    // last z-order of 5 another 5 keeps the list sorted, a 3 does not.
    if (!children.empty() && children.back()->zOrder > child.zOrder) areChildrenSorted = false;
    children.emplace_back(&child);
    if (onStage) child.enterStage();
}

void Node::removeFromParent() {
    leaveParent();
    stopTimersAndActions();
}

void Node::removeChildByTag(int wanted) {
    if (Node* child = getChildByTag(wanted)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->removeFromParent();
}

void Node::leaveParent() {
    leaveStage();
    if (Node* former = std::exchange(parent, nullptr)) std::erase(former->children, this);
}

void Node::setZOrder(int value) {
    if (std::exchange(zOrder, value) != value && parent) parent->areChildrenSorted = false;
}

void Node::enterStage() {
    if (std::exchange(onStage, true)) return;
    agenda.enrol();
    for (Node* child : std::vector(children)) {
        // An `onEnter` further down may take this node off the stage or move a sibling away, so
        // both are checked before each child.
        if (onStage && child->parent == this) child->enterStage();
    }
    if (onStage) onEnter();
}

void Node::leaveStage() {
    if (!std::exchange(onStage, false)) return;
    for (Node* child : std::vector(children)) {
        if (child->parent == this) child->leaveStage();
    }
    onExit();
}

void Node::stopTimersAndActions() {
    agenda.stopAllTimers();
    agenda.stopAllActions();
    for (Node* child : children) child->stopTimersAndActions();
}

TouchListener* Node::listenToTouches(TouchListener listener) {
    // On the heap, so the returned pointer stays valid when the vector grows.
    return touchListeners.emplace_back(std::make_unique<TouchListener>(std::move(listener))).get();
}

void Node::visit(Canvas& canvas, const DrawState& inherited) {
    if (!visible) return;
    const DrawState state{inherited.transform * getTransform(), inherited.tint * tint};
    // With children it goes on even at opacity 0, since they take that over only if
    // `cascadesOpacity` is set.
    if (children.empty() && state.tint.opacity == 0) return;
    drawWithChildren(canvas, state);
}

void Node::drawWithChildren(Canvas& canvas, const DrawState& state) {
    // Without a cascade flag the children start from the default tint, which also cuts off what
    // the ancestors passed down.
    DrawState forChildren{state.transform, {}};
    if (cascadesColor) forChildren.tint.color = state.tint.color;
    if (cascadesOpacity) forChildren.tint.opacity = state.tint.opacity;

    const auto& sorted = getChildren();
    std::size_t next = 0;
    for (; next < sorted.size() && sorted[next]->zOrder < 0; ++next) sorted[next]->visit(canvas, forChildren);
    if (state.tint.opacity > 0) draw(canvas, state);
    for (; next < sorted.size(); ++next) sorted[next]->visit(canvas, forChildren);
}

}  // namespace peach
