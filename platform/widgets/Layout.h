#pragma once

#include <string_view>

#include "platform/widgets/Widget.h"

namespace peach {

/// Builds the widgets of a layout file and returns their root.
/// A file that is missing or malformed is logged, and gives an empty panel.
Widget* loadLayout(std::string_view file);

}  // namespace peach
