#pragma once

#include <functional>
#include <string>

#include "platform/host/Analytics.h"

namespace peach {

/// Analytics that go nowhere: each call becomes a line of text such as "event 3" or "startLevel 12". The application
/// key appears in none of them.
class LogAnalytics final : public Analytics {
public:
    using Sink = std::function<void(const std::string& line)>;

    /// Writes the lines to the debug log.
    LogAnalytics();
    explicit LogAnalytics(Sink lines) : sink(std::move(lines)) {}

    void start(std::string_view /*applicationKey*/, std::string_view channel) override { report("start", channel); }
    void service() override {}
    void enterBackground() override { sink("background"); }
    void enterForeground() override { sink("foreground"); }
    void end() override { sink("end"); }

    void event(std::string_view id) override { report("event", id); }
    void startLevel(std::string_view level) override { report("startLevel", level); }
    void finishLevel(std::string_view level) override { report("finishLevel", level); }
    void failLevel(std::string_view level) override { report("failLevel", level); }

private:
    void report(std::string call, std::string_view argument) const { sink(call.append(" ").append(argument)); }

    Sink sink;
};

}  // namespace peach
