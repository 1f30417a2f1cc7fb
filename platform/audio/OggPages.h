#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace peach::ogg {

/// Why the file is no whole Ogg stream, or nothing if it is one page after another from the start to the end, each with
/// its checksum, and every stream in it runs from its first page to its last without a gap. A decoder skips the pages
/// that it cannot read, and so plays an effect cut short or garbled as if it were whole; what the pages carry is not
/// checked here.
std::optional<std::string> findFault(std::string_view file);

}  // namespace peach::ogg
