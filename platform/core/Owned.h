#pragma once

#include <memory>

namespace peach {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// A resource of a C library, given back through that library's own function.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace peach
