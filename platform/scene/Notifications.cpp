/*
 * Keeps one flat list of observations and scans it by name for each message, calling handlers in
 * the order they were registered.
 */
#include "platform/scene/Notifications.h"

namespace peach {

void Notifications::observe(Node* observer, std::string_view name, Handler handler) {
    stopObserving(observer, name);
    getInstance().observations.push_back(
        std::make_shared<Observation>(Observation{observer, std::string(name), std::move(handler)}));
}

void Notifications::observe(Node* observer, std::string_view name, std::function<void()> handler) {
    observe(observer, name, [handler = std::move(handler)](Node*) { handler(); });
}

void Notifications::stopObserving(const Node* observer, std::string_view name) {
    auto& observations = getInstance().observations;
    for (const auto& observation : observations) {
        // Cleared before the erase because a `post` under way holds the same objects in its copy,
        // and skips those without an observer.
        if (observation->observer == observer && observation->name == name) observation->observer = nullptr;
    }
    // Also sweeps out entries whose observer has been destroyed, whatever their name.
    std::erase_if(observations, [](const auto& observation) { return !observation->observer; });
}

void Notifications::post(std::string_view name, Node* sender) {
    // A copy, as handlers may start and stop observing.
    for (const auto& observation : std::vector(getInstance().observations)) {
        if (observation->observer && observation->name == name) observation->handler(sender);
    }
}

}  // namespace peach
