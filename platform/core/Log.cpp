/*
 * Sends messages to the sink, or to stderr without one; asset faults first pass a set of texts
 * already reported, which drops repeats.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace peach {

void Log::debug(const std::string& message) {
    getInstance().write(LogLevel::Debug, message);
}

void Log::warning(const std::string& message) {
    getInstance().write(LogLevel::Warning, message);
}

void Log::missing(std::string_view kind, std::string_view name) {
    getInstance().writeFaultOnce("missing " + std::string(kind) + ": " + std::string(name));
}

void Log::malformed(std::string_view file, std::string_view reason) {
    getInstance().writeFaultOnce("malformed file " + std::string(file) + ": " + std::string(reason));
}

void Log::write(LogLevel level, const std::string& message) const {
    // Read once, at the first message, so a later change of the variable has no effect; a sink
    // gets debug lines regardless.
    static const bool kShowDebug = std::getenv("PEACH_DEBUG") != nullptr;
    if (sink) {
        sink(level, message);
    } else if (level != LogLevel::Debug || kShowDebug) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void Log::writeFaultOnce(const std::string& message) {
    // The whole text is the key, so one file with two different reasons is reported twice.
    if (reportedFaults.insert(message).second) write(LogLevel::AssetFault, message);
}

}  // namespace peach
