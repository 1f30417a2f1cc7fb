#include "platform/core/Object.h"

#include <vector>

namespace peach {
namespace {

/// The objects that had no holder at some moment of this frame. It is never destroyed, since a `Ref` may let go while
/// the process exits.
std::vector<Object*>& candidates() {
    static auto* list = new std::vector<Object*>;
    return *list;
}

}  // namespace

Object::~Object() {
    if (lifeline) *lifeline = nullptr;
}

void Object::collectGarbage() {
    // Destroying one object lets go of others, which join the list.
    while (!candidates().empty()) {
        Object* object = candidates().back();
        candidates().pop_back();
        if (object->holders == 0) {
            delete object;
        } else {
            object->isOffered = false;
        }
    }
}

void Object::offerForCollection() {
    if (!std::exchange(isOffered, true)) candidates().push_back(this);
}

const std::shared_ptr<Object*>& Object::getLifeline() {
    if (!lifeline) lifeline = std::make_shared<Object*>(this);
    return lifeline;
}

}  // namespace peach
