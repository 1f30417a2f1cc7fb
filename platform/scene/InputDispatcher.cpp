/*
 * Delivers touches, released keys and wheel turns to the listeners in a node tree. An event that
 * needs the tree first flattens it front to back; `begin` records who claims a touch, and its
 * later phases go to those claims without another walk. Handlers may change the tree or drop the
 * claims while they run.
 */
#include "platform/scene/InputDispatcher.h"

#include <functional>

namespace peach {

void InputDispatcher::touch(Node& root, TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // Cancels what is left of an earlier touch whose end never came, so `begin` starts with no
        // claims.
        finish(&TouchListener::cancelled);
        begin(root, location);
        return;
    }
    // A move from (10, 10) to (14, 10) leaves (10, 10) in `previous`; `start` stays as it was.
    current.previous = std::exchange(current.location, location);
    if (phase == TouchPhase::Moved) {
        notifyClaims(&TouchListener::moved);
    } else {
        finish(phase == TouchPhase::Ended ? &TouchListener::ended : &TouchListener::cancelled);
    }
}

void InputDispatcher::releaseKey(Node& root, KeyCode key) {
    // A key goes to those who listened when it came: one whom another's answer wakes does not take it as his own,
    // and one whom another's answer pauses or removes hears it no more.
    const auto listens = [](const Node* node) { return node->keyListener && node->isActive(); };
    std::vector<Node*> nodes;
    collectListeningNodes(root, nodes);
    std::erase_if(nodes, std::not_fn(listens));
    for (Node* node : nodes) {
        if (listens(node)) node->keyListener(key);
    }
}

void InputDispatcher::scroll(Node& root, Vec2 location, Vec2 notches) {
    std::vector<Node*> nodes;
    collectListeningNodes(root, nodes);
    for (Node* node : nodes) {
        // By index, since a handler may add listeners to this node, which would invalidate
        // iterators.
        for (std::size_t index = 0; index < node->touchListeners.size(); ++index) {
            const Claim claim{node, node->touchListeners[index].get()};
            const auto& handler = claim.listener->scrolled;
            if (handler && claim.isListening() && handler(location, notches)) return;
        }
    }
}

void InputDispatcher::forgetTouch() {
    claims.clear();
}

// Mirrors the drawing order: children at z-orders -1, 0 and 2 give 2, 0, the node itself, then -1.
void InputDispatcher::collectListeningNodes(Node& node, std::vector<Node*>& frontToBack) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder >= 0; ++child) collectListeningNodes(**child, frontToBack);
    if (node.keyListener || !node.touchListeners.empty()) frontToBack.push_back(&node);
    for (; child != children.rend(); ++child) collectListeningNodes(**child, frontToBack);
}

void InputDispatcher::begin(Node& root, Vec2 location) {
    current = {location, location, location};
    std::vector<Node*> nodes;
    collectListeningNodes(root, nodes);
    for (Node* node : nodes) {
        for (std::size_t index = 0; index < node->touchListeners.size(); ++index) {
            const Claim claim{node, node->touchListeners[index].get()};
            if (!claim.isListening() || !claim.listener->began(current)) continue;
            claims.push_back(claim);
            if (claim.listener->swallows) return;
        }
    }
}

void InputDispatcher::notifyClaims(std::function<void(const Touch&)> TouchListener::*handler) {
    // Walks a copy, since a callback may lead to `forgetTouch`; the copied claims also keep their
    // nodes, and so the listeners, alive.
    for (const Claim& claim : std::vector(claims)) {
        const auto& callback = claim.listener->*handler;
        if (callback && claim.isListening()) callback(current);
    }
}

// A claimant that is paused or disabled at this moment is not told, yet loses its claim.
void InputDispatcher::finish(std::function<void(const Touch&)> TouchListener::*handler) {
    notifyClaims(handler);
    forgetTouch();
}

}  // namespace peach
