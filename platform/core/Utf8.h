#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace peach::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes any bytes: each one that is no part of a well-formed character becomes `kReplacement`.
std::u32string decode(std::string_view bytes);

std::string encode(std::u32string_view characters);

/// Where the first byte that is no part of a well-formed character stands, if there is one.
std::optional<std::size_t> firstMalformed(std::string_view bytes);

/// The well-formed characters that show, in their order, up to the `longest` first of them: control characters such
/// as a line feed or a tab, the other line breaks, the invisible marks that turn text round or hide in it, the codes
/// that are no characters, the tags, and a variation selector that follows nothing it could vary are left out with the
/// rest of the bytes. What it keeps of a text is kept of any text that continues it.
std::string printable(std::string_view bytes, std::size_t longest = std::u32string::npos);

/// Whether a text reads as nothing: the empty text, or one of nothing but spaces, fillers and marks that draw nothing.
bool isBlank(std::string_view bytes);

}  // namespace peach::utf8
