/*
 * Looks up and reads files below the asset root, which must be set beforehand.
 */
#include "platform/io/Assets.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace peach {

bool Assets::exists(std::string_view name) const {
    std::error_code ignored;
    // A folder, or a path that can't be examined, counts as not existing.
    return std::filesystem::is_regular_file(fullPath(name), ignored);
}

std::optional<std::string> Assets::read(std::string_view name) const {
    std::optional<std::string> bytes = readFile(fullPath(name));
    if (!bytes) Log::missing("file", name);
    return bytes;
}

}  // namespace peach
