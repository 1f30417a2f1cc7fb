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
/// as a line feed or a tab, the other line breaks, and the invisible marks that turn text round or hide in it are left
/// out with the rest of the bytes.
std::string printable(std::string_view bytes, std::size_t longest = std::u32string::npos);

}  // namespace peach::utf8
