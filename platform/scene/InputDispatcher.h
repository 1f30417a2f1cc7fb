#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace peach {

/// Hands touches and keys to the listeners of a scene, from front to back. There is one touch at a time.
class InputDispatcher {
public:
    void touch(Node& root, TouchPhase phase, Vec2 location);
    void releaseKey(Node& root, KeyCode key);

    /// Offers a turn of the mouse wheel from front to back, as a touch would be, until somebody takes it.
    void scroll(Node& root, Vec2 location, Vec2 notches);

    /// Drops the touch in progress without telling its listeners.
    void forgetTouch();

private:
    struct Claim {
        Ref<Node> node;
        TouchListener* listener;

        bool isListening() const { return node->isActive() && listener->enabled; }
    };

    static void collectListeningNodes(Node& node, std::vector<Node*>& frontToBack);

    void begin(Node& root, Vec2 location);
    void notifyClaims(std::function<void(const Touch&)> TouchListener::*handler);
    void finish(std::function<void(const Touch&)> TouchListener::*handler);

    Touch current;
    std::vector<Claim> claims;
};

}  // namespace peach
