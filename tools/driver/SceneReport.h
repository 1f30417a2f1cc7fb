#pragma once

#include "platform/io/JsonWriter.h"
#include "platform/scene/Node.h"

namespace peach {

/// Writes the node and its descendants as one JSON object.
void writeTree(JsonWriter& json, const Node& node);

}  // namespace peach
