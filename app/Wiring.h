#pragma once

namespace peach {

/// Fills in the `Routes`.
void connectRoutes();

}  // namespace peach
