/*
 * Turns a node tree into nested JSON by recursion, with each node's common properties first, then
 * what it shows, then its children.
 */
#include "tools/driver/SceneReport.h"

#include "platform/animation/Armature.h"
#include "tools/driver/SceneSearch.h"

namespace peach {
namespace {

void writeContent(JsonWriter& json, const Node& node) {
    // These are separate tests because one node can have several: a DigitLabel gives both a text
    // and a picture.
    if (const auto text = textOf(node)) json.member("text", *text);
    if (const auto picture = pictureOf(node)) json.member("picture", *picture);
    if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
        json.member("animation", armature->getAnimation());
        if (!armature->getMovement().empty()) json.member("movement", armature->getMovement());
    }
}

}  // namespace

void writeTree(JsonWriter& json, const Node& node) {
    const Vec2 position = node.getWorldPosition();
    // The reference makes typeid give the node's actual class. Position and visibility take the
    // ancestors into account.
    json.beginObject()
        .member("class", classNameOf(typeid(node)))
        .member("name", node.getName())
        .member("tag", node.getTag())
        .member("x", position.x)
        .member("y", position.y)
        .member("visible", node.isVisibleWithAncestors())
        .member("opacity", node.getOpacity());
    writeContent(json, node);

    json.key("children").beginArray();
    for (const Node* child : node.getChildren()) writeTree(json, *child);
    json.endArray().endObject();
}

}  // namespace peach
