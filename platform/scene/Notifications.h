#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/scene/Node.h"

namespace peach {

/// Messages by name between nodes that don't know each other. An observer hears them even while it is paused, until it
/// stops observing or is destroyed.
class Notifications : public Singleton<Notifications> {
public:
    using Handler = std::function<void(Node* sender)>;

    /// A node has one handler for a name; a second replaces the first.
    static void observe(Node* observer, std::string_view name, Handler handler);
    static void observe(Node* observer, std::string_view name, std::function<void()> handler);
    static void stopObserving(const Node* observer, std::string_view name);
    static void post(std::string_view name, Node* sender = nullptr);

private:
    struct Observation {
        Weak<Node> observer;
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Observation>> observations;
};

}  // namespace peach
