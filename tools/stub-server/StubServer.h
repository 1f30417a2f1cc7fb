#pragma once

#include <atomic>
#include <cstdint>

#include "tools/stub-server/GameService.h"
#include "tools/stub-server/LoopbackServer.h"

namespace peach {

/// A stand-in for the game server, on loopback and in memory. A test points the game at it with
/// `ServerSettings::getInstance().address = server.getAddress()`.
class StubServer {
public:
    explicit StubServer(std::uint16_t port = LoopbackServer::kAnyPort);

    std::error_code getError() const { return server.getError(); }
    const ServerAddress& getAddress() const { return server.getAddress(); }

    /// Moves its calendar on, so that this week's ranks become last week's.
    void skipWeek() { ++skippedWeeks; }

private:
    void serve(const Connection& client);

    GameService service;
    std::atomic<int> skippedWeeks = 0;
    LoopbackServer server;  // last, so that its thread stops before the rest goes
};

}  // namespace peach
