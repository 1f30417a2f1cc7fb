#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"

namespace peach {

enum class LogLevel {
    Debug,
    Warning,
    AssetFault,  ///< an asset is missing or malformed; in strict mode that is a failure
};

/// Where the game's diagnostics go: to the standard error stream, unless a sink takes them.
/// Debug lines are printed only when the environment sets PEACH_DEBUG.
class Log : public Singleton<Log> {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(const std::string& message);
    static void warning(const std::string& message);

    /// Reports once that there is no `kind` (a "picture", a "movement") of that name.
    static void missing(std::string_view kind, std::string_view name);

    /// Reports once why a file can't be used.
    static void malformed(std::string_view file, std::string_view reason);

    void setSink(Sink value) { sink = std::move(value); }

private:
    void write(LogLevel level, const std::string& message) const;
    void writeFaultOnce(const std::string& message);

    Sink sink;
    std::set<std::string> reportedFaults;
};

}  // namespace peach
