#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace peach::mp3 {

/// Why the file is no whole MP3 stream, or nothing if its frames follow each other from the start to the end, tags
/// aside, and are as many as its first frame may promise. A player skips what it cannot read, and so plays a tune cut
/// short or garbled as if it were whole; only the frames' headers and their lengths are checked here.
std::optional<std::string> findFault(std::string_view file);

}  // namespace peach::mp3
