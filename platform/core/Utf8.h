#pragma once

#include <string>
#include <string_view>

namespace peach::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes any bytes: each one that is no part of a well-formed character becomes `kReplacement`.
std::u32string decode(std::string_view bytes);

std::string encode(std::u32string_view characters);

}  // namespace peach::utf8
