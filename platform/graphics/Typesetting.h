#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The rules by which a text falls into lines, whatever its typeface.
namespace peach::typesetting {

/// Whether a line is narrow enough.
using Fits = std::function<bool(std::u32string_view)>;

/// The characters of any bytes, without the control characters other than "\n".
std::u32string printable(std::string_view bytes);

/// Breaks at "\n", and where a line would not fit: between words, between ideographs, or else anywhere.
std::vector<std::u32string> wrap(std::u32string_view text, const Fits& fits);

/// The line itself if it fits, or else as much of it as fits with an ellipsis.
std::u32string abridge(std::u32string_view line, const Fits& fits);

}  // namespace peach::typesetting
