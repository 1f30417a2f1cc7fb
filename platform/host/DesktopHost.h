#pragma once

#include "platform/host/Host.h"

namespace peach {

/// The host of the desktop game. Its device id is a random one, made once per save folder. It has no page of further
/// games and nobody to tell of an exit, so it only logs those two.
class DesktopHost final : public Host {
public:
    std::optional<std::string> getDeviceId() override;
    void openMoreGames() override;
    void notifyExit() override;

private:
    std::string deviceId;
};

}  // namespace peach
