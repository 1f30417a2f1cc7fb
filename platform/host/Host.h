#pragma once

#include <memory>
#include <optional>
#include <string>

namespace peach {

/// The program or system that the game runs inside. It is a `DesktopHost` until another is installed.
class Host {
public:
    static Host& getInstance();
    static void install(std::unique_ptr<Host> host);

    virtual ~Host() = default;

    /// Nothing when the host cannot be asked.
    virtual std::optional<std::string> getDeviceId() = 0;
    virtual void openMoreGames() = 0;
    virtual void notifyExit() = 0;
};

}  // namespace peach
