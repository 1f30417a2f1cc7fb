/*
 * Accepts TCP clients on the loopback interface and hands them to a handler, on one background
 * thread. The constructor binds and listens before the thread starts, so clients can connect as
 * soon as it returns without an error. Clients are served in turn: the next one waits until the
 * handler is done. Shutting down the listener makes the wait for a client fail, which ends the
 * thread.
 */
#include "tools/stub-server/LoopbackServer.h"

#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "platform/io/Files.h"

namespace peach {
namespace {

// Limits each wait on a client, as a silent one would hold up those behind it.
constexpr timeval kPatience{.tv_sec = 3, .tv_usec = 0};
// 16 MiB, checked before each read, so a line can exceed it by less than one chunk.
constexpr std::size_t kLongestLine = 16 << 20;
constexpr int kOn = 1;

template <class Value>
void setOption(const FileDescriptor& socket, int level, int option, const Value& value) {
    ::setsockopt(socket.get(), level, option, &value, sizeof value);
}

}  // namespace

Connection::Connection(FileDescriptor accepted) : socket(std::move(accepted)) {
    setOption(socket, SOL_SOCKET, SO_RCVTIMEO, kPatience);
    setOption(socket, SOL_SOCKET, SO_SNDTIMEO, kPatience);
    setOption(socket, IPPROTO_TCP, TCP_NODELAY, kOn);
}

std::string Connection::readRequest() const {
    std::string line;
    char chunk[4096];
    while (line.size() < kLongestLine) {
        const ssize_t count = ::recv(socket.get(), chunk, sizeof chunk, 0);
        // 0 means that the client has closed its side, and less is an error or a timeout. Either
        // way, what has come so far is returned.
        if (count <= 0) break;

        const std::string_view received(chunk, static_cast<std::size_t>(count));
        const std::size_t end = received.find(protocol::kEndOfRequest);
        // Without an end mark, `end` is npos and the whole chunk is taken. Bytes after the mark
        // are dropped.
        line += received.substr(0, end);
        if (end != std::string_view::npos) break;
    }
    return line;
}

// MSG_NOSIGNAL turns a write to a closed connection into an error; the signal sent otherwise would
// end the process by default.
void Connection::send(std::string_view bytes) const {
    ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

LoopbackServer::LoopbackServer(Handler serve, std::uint16_t port)
    : address{"127.0.0.1", port}, listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), error(listen()) {
    if (!error) thread = std::jthread([this, serve = std::move(serve)] { acceptClients(serve); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from its wait for a client.
    ::shutdown(listener.get(), SHUT_RDWR);
}

std::error_code LoopbackServer::listen() {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(address.port);
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;

    setOption(listener, SOL_SOCKET, SO_REUSEADDR, kOn);
    if (::bind(listener.get(), generic, size) != 0 || ::listen(listener.get(), SOMAXCONN) != 0 ||
        ::getsockname(listener.get(), generic, &size) != 0) {
        return lastSystemError();
    }
    // For port 0 the system picks a free one, which `getsockname` has just put into `local`.
    address.port = ntohs(local.sin_port);
    return {};
}

void LoopbackServer::acceptClients(const Handler& serve) const {
    for (;;) {
        FileDescriptor client(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (client) {
            serve(Connection(std::move(client)));
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

}  // namespace peach
