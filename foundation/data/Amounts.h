#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Copper, gold, power, stars, scores and the stocks of props and ammunition are whatever the save file or the server
// last said, so a sum of them stops at the largest or smallest number of its type instead of wrapping round.

namespace peach {

template <std::signed_integral Number>
constexpr Number saturatingAdd(Number amount, std::type_identity_t<Number> more) {
    using Limits = std::numeric_limits<Number>;
    if (more > 0 && amount > Limits::max() - more) return Limits::max();
    if (more < 0 && amount < Limits::min() - more) return Limits::min();
    return static_cast<Number>(amount + more);
}

template <std::signed_integral Number>
constexpr Number saturatingSubtract(Number amount, std::type_identity_t<Number> less) {
    using Limits = std::numeric_limits<Number>;
    if (less < 0 && amount > Limits::max() + less) return Limits::max();
    if (less > 0 && amount < Limits::min() + less) return Limits::min();
    return static_cast<Number>(amount - less);
}

/// `stock += more`, saturating.
template <std::signed_integral Number>
constexpr void addTo(Number& stock, std::type_identity_t<Number> more) {
    stock = saturatingAdd(stock, more);
}

/// `stock -= less`, saturating.
template <std::signed_integral Number>
constexpr void takeFrom(Number& stock, std::type_identity_t<Number> less) {
    stock = saturatingSubtract(stock, less);
}

}  // namespace peach
