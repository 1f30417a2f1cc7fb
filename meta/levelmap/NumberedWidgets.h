#pragma once

#include <string>
#include <vector>

#include "foundation/data/Tool.h"
#include "platform/widgets/Widget.h"

namespace peach {

/// The descendants whose names are `prefix` and 1, 2, 3 and so on, up to the first that is missing. The numbers are
/// padded with zeros to `digits`.
template <class T = Widget>
std::vector<T*> findNumbered(const Widget& parent, const std::string& prefix, int digits = 1) {
    std::vector<T*> found;
    for (int number = 1;; ++number) {
        T* next = parent.tryFind<T>(prefix + Tool::formatString("%0*d", digits, number));
        if (!next) return found;
        found.push_back(next);
    }
}

}  // namespace peach
