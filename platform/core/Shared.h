#pragma once

#include <memory>
#include <utility>

namespace peach {

/// A read-only value that all its copies share, so that a record holding it stays cheap to copy. It is never null.
template <class T>
class Shared {
public:
    Shared() : Shared(T{}) {}
    Shared(T content) : value(std::make_shared<const T>(std::move(content))) {}

    // Without moves, which would leave the source null.
    Shared(const Shared&) = default;
    Shared& operator=(const Shared&) = default;

    const T& operator*() const { return *value; }
    const T* operator->() const { return value.get(); }

private:
    std::shared_ptr<const T> value;
};

}  // namespace peach
