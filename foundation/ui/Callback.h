#pragma once

#include <functional>

namespace peach {

/// What a dialog, a popup or a delayed step does afterwards.
using Callback = std::function<void()>;

inline void doNothing() {}

}  // namespace peach
