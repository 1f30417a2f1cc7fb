/*
 * Flattens the live scene into a list in drawing order and answers questions about it by class,
 * path, text or picture. The searches build a fresh list at each call, because the tree may change
 * between frames. The pointers in it own nothing, so they should not be kept while frames run.
 */
#include "tools/driver/SceneSearch.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "platform/nodes/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

void collect(Node& node, std::vector<Node*>& nodes) {
    const auto& children = node.getChildren();
    auto child = children.begin();
    // Children below zero are drawn behind their parent, so they go before it. The single pass
    // needs the children sorted by z-order: with -1, 0 and 2 the result is -1, the node, 0, 2.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, nodes);
    nodes.push_back(&node);
    for (; child != children.end(); ++child) collect(**child, nodes);
}

std::string demangle(const char* symbol) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and then the
    // raw symbol serves as the name.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : symbol;
    // The search for the last colon starts at the first angle bracket, so that colons in template
    // arguments do not count: "peach::Foo<peach::Bar>" becomes "Foo<peach::Bar>". Without a colon,
    // npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

/// What `read` gives for the node as the first of `Types` that it is.
template <class... Types, class Read>
std::optional<std::string> readAs(const Node& node, Read read) {
    std::optional<std::string> result;
    const auto attempt = [&](const auto* typed) {
        // The types are tried from left to right and a result is not overwritten, so their order
        // matters if a node is more than one of them.
        if (typed && !result) result = read(*typed);
    };
    (attempt(dynamic_cast<const Types*>(&node)), ...);
    return result;
}

}  // namespace

std::vector<Node*> allNodes() {
    std::vector<Node*> nodes;
    const Stage& stage = Stage::getInstance();
    if (Scene* scene = stage.getRunningScene()) collect(*scene, nodes);
    for (const Ref<Node>& above : stage.getOverlay().getChildren()) collect(*above, nodes);
    return nodes;
}

bool matchesPath(const Node& node, std::string_view path) {
    if (path.empty()) return true;

    const std::size_t slash = path.rfind('/');
    if (node.getName() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;

    // The ancestor need not be the direct parent: "a/c" also matches a c inside a b inside an a.
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (matchesPath(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

Widget* findShownWidget(std::string_view path) {
    Widget* onScreen = nullptr;
    Widget* besideScreen = nullptr;
    for (Widget* widget : findAll<Widget>()) {
        if (!matchesPath(*widget, path) || !widget->isVisibleWithAncestors()) continue;
        const Vec2 centre = centreOnScreen(*widget);
        // Nodes come from back to front, so a later match replaces an earlier one and the
        // front-most remains.
        if (widget->covers(centre)) (screen::kBounds.contains(centre) ? onScreen : besideScreen) = widget;
    }
    return onScreen ? onScreen : besideScreen;
}

Vec2 centreOnScreen(const Node& node) {
    return node.toWorld(node.getContentBox().centre());
}

const std::string& classNameOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    // References into an unordered_map survive its growth, so the returned name stays valid when
    // other classes are added.
    std::string& name = names[type];
    if (name.empty()) name = demangle(type.name());
    return name;
}

bool hasNodeOfClass(std::string_view className) {
    // This compares the exact class, so a derived class does not match its base's name, unlike in
    // findAll().
    return std::ranges::any_of(allNodes(), [&](const Node* node) { return classNameOf(typeid(*node)) == className; });
}

std::optional<std::string> textOf(const Node& node) {
    return readAs<Label, DigitLabel, Text, TextAtlas>(node, [](const auto& typed) { return typed.getText(); });
}

std::optional<std::string> pictureOf(const Node& node) {
    const auto name = readAs<Sprite, DigitLabel, ImageView, TextAtlas>(
        node, [](const auto& typed) { return typed.getPicture().getName(); });
    // An optional without a value differs from any string, so it is returned as it is.
    return name == "" ? std::nullopt : name;
}

}  // namespace peach
