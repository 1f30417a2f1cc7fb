#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/net/Protocol.h"
#include "platform/core/Singleton.h"

namespace peach {

struct ServerAddress {
    /// Reads "ADDRESS" or "ADDRESS:PORT". Nothing unless that is a dotted IPv4 address and a port from 1 to 65535.
    static std::optional<ServerAddress> parse(std::string_view text);

    std::string text() const { return host + ':' + std::to_string(port); }
    bool operator==(const ServerAddress&) const = default;

    std::string host;
    std::uint16_t port = protocol::kPort;
};

/// Where the game server is. Without an address every request fails at once, and the game plays offline.
struct ServerSettings final : Singleton<ServerSettings> {
    std::optional<ServerAddress> address;

    /// The longest that one exchange may hold up the game.
    std::chrono::milliseconds timeout = std::chrono::seconds(6);
};

}  // namespace peach
