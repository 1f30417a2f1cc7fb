/*
 * Holds the one `Host` in use, a `DesktopHost` at first.
 */
#include "platform/host/Host.h"

#include "platform/core/Singleton.h"
#include "platform/host/DesktopHost.h"

namespace peach {
namespace {

struct InstalledHost : Singleton<InstalledHost> {
    std::unique_ptr<Host> host = std::make_unique<DesktopHost>();
};

}  // namespace

Host& Host::getInstance() {
    return *InstalledHost::getInstance().host;
}

// Destroys the previous host, so no reference to it may be kept; null must not be passed.
void Host::install(std::unique_ptr<Host> host) {
    InstalledHost::getInstance().host = std::move(host);
}

}  // namespace peach
