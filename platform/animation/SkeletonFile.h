#pragma once

#include <optional>
#include <string_view>

#include "platform/animation/Skeleton.h"

namespace peach {

/// The skeleton in an animation file. A file that is missing or malformed is logged.
std::optional<Skeleton> loadSkeleton(std::string_view file);

}  // namespace peach
