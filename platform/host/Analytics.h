#pragma once

#include <memory>
#include <string_view>

namespace peach {

/// Where the game reports how it is played. It is a `LogAnalytics` until another is installed.
class Analytics {
public:
    static Analytics& getInstance();
    static void install(std::unique_ptr<Analytics> analytics);

    virtual ~Analytics() = default;

    virtual void start(std::string_view applicationKey, std::string_view channel) = 0;
    /// Called once a frame.
    virtual void service() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void end() = 0;

    virtual void event(std::string_view id) = 0;
    virtual void startLevel(std::string_view level) = 0;
    virtual void finishLevel(std::string_view level) = 0;
    virtual void failLevel(std::string_view level) = 0;
};

}  // namespace peach
