#pragma once

#include <string>
#include <string_view>

#include "foundation/net/Protocol.h"
#include "platform/io/Json.h"

namespace peach {

struct S_UserInfo;

/// How a request ended.
enum class SocketResultList {
    Success = 1,
    LinkFailed,  ///< no server, no connection or no answer in time
    BadReply,
    Refused,
    Refused1003,
    Refused1005,
};

/// The notification that a profile's stars may have changed under the screens that show them.
inline constexpr std::string_view kRefreshCustomStar = "refreshCustomStar";

/// The second base of every screen that talks to the game server.
class FruitSocket {
public:
    virtual ~FruitSocket() = default;

    /// Sends a request made from the profile, and calls `connectOver` exactly once before it returns. Until the server
    /// has answered a first login, that login goes first; its reply may restore progress into the profile and save it.
    void sendBegin(SocketComm comm, S_UserInfo& profile);

protected:
    /// On success `reply` has the members "comm" and "data"; otherwise it is missing.
    virtual void connectOver(SocketResultList result, const Json& reply) = 0;

private:
    friend class GameSocket;

    void setFruitSocketData(SocketComm comm, const S_UserInfo& profile);
    void onSocketReceivedData(std::string_view text);
    SocketResultList judge(const Json& reply) const;
    void accept(const Json& reply);
    void recoveryData(const Json& reply);
    void connectOver(SocketResultList failure) { connectOver(failure, {}); }

    SocketComm requestComm = SocketComm::FirstLink;  ///< what the screen asked for
    SocketComm sendComm = SocketComm::FirstLink;     ///< what is sent: that, or the first login
    S_UserInfo* requestProfile = nullptr;
    std::string message;
};

}  // namespace peach
