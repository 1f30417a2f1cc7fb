#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "foundation/net/ServerSettings.h"
#include "platform/io/FileDescriptor.h"

namespace peach {

/// A client of a `LoopbackServer`. One that falls silent is given up after a few seconds.
class Connection {
public:
    explicit Connection(FileDescriptor accepted);

    /// The request without its line end, or what came of it before the client hung up.
    std::string readRequest() const;
    void send(std::string_view bytes) const;

private:
    FileDescriptor socket;
};

/// Listens on 127.0.0.1 and serves one connection after the other, on a thread of its own.
class LoopbackServer {
public:
    using Handler = std::function<void(const Connection&)>;

    static constexpr std::uint16_t kAnyPort = 0;

    explicit LoopbackServer(Handler serve, std::uint16_t port = kAnyPort);
    ~LoopbackServer();

    /// Why it could not listen, if so.
    std::error_code getError() const { return error; }
    const ServerAddress& getAddress() const { return address; }

private:
    std::error_code listen();
    void acceptClients(const Handler& serve) const;

    ServerAddress address;
    FileDescriptor listener;
    std::error_code error;
    std::jthread thread;
};

}  // namespace peach
