/*
 * Supplies the default sink, which prefixes each line with "analytics: ".
 */
#include "platform/host/LogAnalytics.h"

#include "platform/core/Log.h"

namespace peach {

LogAnalytics::LogAnalytics() : sink([](const std::string& line) { Log::debug("analytics: " + line); }) {}

}  // namespace peach
