#pragma once

#include <ranges>
#include <type_traits>

namespace peach {

/// The number of an enumerator, for keys, tags and file names.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

/// The enumerators from `first` to `last`, both included.
template <class Enum>
constexpr auto enumRange(Enum first, Enum last) {
    return std::views::iota(toInt(first), toInt(last) + 1) |
           std::views::transform([](int number) { return static_cast<Enum>(number); });
}

}  // namespace peach
