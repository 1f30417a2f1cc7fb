#pragma once

#include <map>
#include <optional>

namespace peach {

/// Hands out stretches of a line and takes them back.
class SpanAllocator {
public:
    explicit SpanAllocator(int length) : total(length), gaps{{0, length}} {}

    /// The start of the first gap that is long enough.
    std::optional<int> take(int length);
    void giveBack(int start, int length);

    bool isUnused() const { return !gaps.empty() && gaps.begin()->second == total; }

private:
    int total;
    std::map<int, int> gaps;  ///< lengths by start; no two touch
};

}  // namespace peach
