#pragma once

namespace peach {

/// Fills in the `Routes`.
void connectRoutes();

/// Lets the player know, on whatever screen is shown, when the progress begins to fail to be saved.
void connectSaveNotice();

}  // namespace peach
