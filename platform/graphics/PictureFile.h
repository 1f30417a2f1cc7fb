#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics/Bitmap.h"

/// PNG and JPEG files in the asset folder. One that is missing or malformed is logged, and gives nothing.
namespace peach::pictureFile {

/// In design pixels, from the file's header alone.
std::optional<Size> measure(std::string_view name);

Bitmap decode(std::string_view name);

}  // namespace peach::pictureFile
