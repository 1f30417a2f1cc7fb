#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Widget.h"

// Ways to look into the running scene from outside.

namespace peach {

/// Every node of the running scene and of the stage's overlay above it, in drawing order.
std::vector<Node*> allNodes();

/// The nodes that are a `T`, in drawing order.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (Node* node : allNodes()) {
        if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
    }
    return found;
}

/// Whether the node has the last name of "a/b/c" and ancestors with the others. Any node matches the empty path.
bool matchesPath(const Node& node, std::string_view path);

/// The front-most visible widget that matches the path, or null. One on the screen goes before one beside it, and one
/// that is scrolled out of its view does not count.
Widget* findShownWidget(std::string_view path);

Vec2 centreOnScreen(const Node& node);

/// The name of a C++ class, without its namespace.
const std::string& classNameOf(const std::type_info& type);

/// Whether the running scene has a node of the class with that name.
bool hasNodeOfClass(std::string_view className);

/// What a label or a text widget reads.
std::optional<std::string> textOf(const Node& node);

/// The file of the picture that a sprite or a widget shows.
std::optional<std::string> pictureOf(const Node& node);

}  // namespace peach
