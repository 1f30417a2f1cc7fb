#pragma once

#include <array>
#include <chrono>
#include <string_view>

#include "platform/io/FileDescriptor.h"

namespace peach {

class FruitSocket;

/// One exchange with the game server over a TCP connection of its own: it sends its delegate's request and hands back
/// the text of the reply. The game stands still meanwhile, for the server's time-out at most.
class GameSocket {
public:
    enum class Result { Ok, NoSocket, ConnectFailed, PollFailed, SendFailed, ReceiveFailed, TimedOut };

    explicit GameSocket(FruitSocket& requester) : delegate(&requester) {}

    FruitSocket& getDelegate() const { return *delegate; }
    void setDelegate(FruitSocket& requester) { delegate = &requester; }

    /// The whole exchange. The delegate has received a reply exactly when the result is `Ok`.
    Result processData();

private:
    static constexpr std::size_t kLongestReply = 65536;

    /// Whether the last socket call really failed, rather than having to be tried again.
    static bool checkError();

    Result connectToServer();
    Result sendData();
    Result receiveData();
    void closeSocket() { socketFd = {}; }

    /// Sleeps until the socket is ready for one of the `poll` events, or the time is up.
    Result waitFor(short events) const;

    std::string_view received() const { return {buffer.data(), receivedLength}; }
    bool replyIsComplete() const;

    FruitSocket* delegate;
    FileDescriptor socketFd;
    std::chrono::steady_clock::time_point deadline;
    std::array<char, kLongestReply> buffer;
    std::size_t receivedLength = 0;
};

}  // namespace peach
