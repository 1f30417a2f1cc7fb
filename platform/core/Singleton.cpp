/*
 * Lists the destroy functions in order of creation and runs them from the back.
 */
#include "platform/core/Singleton.h"

#include <vector>

#include "platform/core/Object.h"

namespace peach {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::registerSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    Object::collectGarbage();
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        // Removed before it runs, so a singleton that the destructor creates gets an entry of its
        // own and its turn.
        destroyers().pop_back();
        destroy();
        Object::collectGarbage();
    }
}

}  // namespace peach
