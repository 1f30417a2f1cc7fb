/*
 * Holds the one `Analytics` object in use, created as a `LogAnalytics` on first access.
 */
#include "platform/host/Analytics.h"

#include "platform/core/Singleton.h"
#include "platform/host/LogAnalytics.h"

namespace peach {
namespace {

struct InstalledAnalytics : Singleton<InstalledAnalytics> {
    std::unique_ptr<Analytics> analytics = std::make_unique<LogAnalytics>();
};

}  // namespace

Analytics& Analytics::getInstance() {
    return *InstalledAnalytics::getInstance().analytics;
}

// Destroys the previous object, so references to it end here. Null must not be passed, since
// `getInstance` dereferences it.
void Analytics::install(std::unique_ptr<Analytics> analytics) {
    InstalledAnalytics::getInstance().analytics = std::move(analytics);
}

}  // namespace peach
