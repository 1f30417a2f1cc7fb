/*
 * Runs one exchange in a fixed order: connect, send, receive, close, then hand the reply to the
 * delegate. The socket doesn't block; waitFor does the sleeping, and one deadline covers all the
 * steps together. The received bytes stay in the object's buffer, so the reply can still be read
 * after the socket is closed. Their count is zero only in a new object, so each exchange needs its
 * own.
 */
#include "foundation/net/GameSocket.h"

#include <cerrno>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include "foundation/net/FruitSocket.h"
#include "foundation/net/ServerSettings.h"
#include "foundation/net/Tools.h"
#include "platform/io/Json.h"

namespace peach {
namespace {

/// The bytes up to the first zero, cut before the last end marker.
std::string_view replyIn(std::string_view bytes) {
    // A missing zero or marker leaves the text whole, as substr takes npos for "to the end".
    // Cutting at the last marker keeps an earlier occurrence inside the reply.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    return text.substr(0, text.rfind(protocol::kEndOfReply));
}

}  // namespace

GameSocket::Result GameSocket::processData() {
    deadline = Tools::getNowTime() + ServerSettings::getInstance().timeout;
    Result result = connectToServer();
    if (result == Result::Ok) result = sendData();
    if (result == Result::Ok) result = receiveData();

    // The delegate may start another exchange, which a server that takes one at a time would not see before this ends.
    closeSocket();
    if (result == Result::Ok) delegate->onSocketReceivedData(replyIn(received()));
    return result;
}

bool GameSocket::checkError() {
    // It reads errno, so it must directly follow the failed call, before anything else can change
    // it.
    return errno != EAGAIN && errno != EINPROGRESS && errno != EINTR;
}

GameSocket::Result GameSocket::connectToServer() {
    const std::optional<ServerAddress>& server = ServerSettings::getInstance().address;
    sockaddr_in address{};
    if (!server || ::inet_pton(AF_INET, server->host.c_str(), &address.sin_addr) != 1) return Result::NoSocket;
    address.sin_family = AF_INET;
    address.sin_port = htons(server->port);

    socketFd = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socketFd) return Result::NoSocket;

    // A connection that is refused later shows as a failed send.
    const bool connected = ::connect(socketFd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // A non-blocking connect usually reports EINPROGRESS, which counts as Ok; sendData then waits
    // until the socket can be written.
    return !connected && checkError() ? Result::ConnectFailed : Result::Ok;
}

GameSocket::Result GameSocket::sendData() {
    const std::string line = delegate->message + protocol::kEndOfRequest;
    for (std::string_view unsent = line; !unsent.empty();) {
        if (const Result ready = waitFor(POLLOUT); ready != Result::Ok) return ready;

        // MSG_NOSIGNAL turns a connection closed by the server into an error here instead of a
        // SIGPIPE, which would by default end the process. A send may take only part of the line,
        // and the loop goes on with the rest.
        const ssize_t sent = ::send(socketFd.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && checkError()) return Result::SendFailed;
        if (sent > 0) unsent.remove_prefix(static_cast<std::size_t>(sent));
    }
    return Result::Ok;
}

GameSocket::Result GameSocket::receiveData() {
    while (!replyIsComplete()) {
        const Result ready = waitFor(POLLIN);
        // Bytes that came before the time-out are still handed over; whether they make a reply is
        // decided by the parser.
        if (ready == Result::TimedOut && receivedLength > 0) break;
        if (ready != Result::Ok) return ready;

        // There is room left here, because a full buffer counts as complete. With none, recv would
        // return 0, which looks like a closed connection.
        const ssize_t count = ::recv(socketFd.get(), &buffer[receivedLength], buffer.size() - receivedLength, 0);
        if (count == 0) break;
        if (count < 0 && checkError()) return Result::ReceiveFailed;
        if (count > 0) receivedLength += static_cast<std::size_t>(count);
    }
    return Result::Ok;
}

GameSocket::Result GameSocket::waitFor(short events) const {
    for (;;) {
        // Rounded up, so that the last 0.4 ms become a wait of 1 ms and not an early time-out.
        // Computing it anew in each round keeps interruptions from extending the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Tools::getNowTime()).count();
        if (left <= 0) return Result::TimedOut;

        pollfd watched{.fd = socketFd.get(), .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return Result::Ok;
        if (ready < 0 && checkError()) return Result::PollFailed;
    }
}

bool GameSocket::replyIsComplete() const {
    // The whole text is searched after each read, so a marker split between two reads is found. A
    // reply without one is complete once it parses as JSON.
    const bool hasEnd = replyIn(received()).size() < receivedLength;
    return hasEnd || receivedLength == buffer.size() || Json::parse(received());
}

}  // namespace peach
