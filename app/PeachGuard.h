#pragma once

#include <string>

#include "app/Settings.h"
#include "platform/shell/Application.h"

namespace peach {

/// The application. It connects the screens to each other and starts the first; when it goes, it takes down everything
/// that the game has built. Apply the settings before launching it.
class PeachGuard final : public Application {
public:
    static constexpr const char* kWindowTitle = "My Game";

    explicit PeachGuard(const Settings& settings);
    ~PeachGuard() override;

    void launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::string analyticsKey;
};

}  // namespace peach
