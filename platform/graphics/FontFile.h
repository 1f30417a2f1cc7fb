#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace peach::fontFile {

/// Why the font file is cut short, or nothing if the directory of each of its faces, and every table that one names,
/// lies within it. The font library reads a table only once it needs it, and so draws with a font that has lost some
/// of its tables as if it were whole.
std::optional<std::string> findFault(const std::filesystem::path& path);

}  // namespace peach::fontFile
