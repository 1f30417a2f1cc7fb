#include "app/Wiring.h"

#include "foundation/ui/Routes.h"

namespace peach {

void connectRoutes() {
    auto& routes = Routes::getInstance();
    routes.haveGuide = [](Enum_GuideState) { return false; };
}

}  // namespace peach
