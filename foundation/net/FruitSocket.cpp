/*
 * Carries a screen's request to the server and its outcome back to the screen, all within one call
 * of sendBegin. GameSocket sends the prepared message and hands the reply text to
 * onSocketReceivedData, where judge decides whether accept or connectOver gets it. While no first
 * login has been answered, that login takes the place of the request, and accept then starts the
 * real one. The profile is kept by pointer, so it must live until sendBegin returns.
 */
#include "foundation/net/FruitSocket.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/net/GameSocket.h"
#include "foundation/net/Messages.h"
#include "foundation/net/Tools.h"
#include "platform/core/Log.h"
#include "platform/scene/Notifications.h"

namespace peach {
namespace {

SocketResultList refusal(int status) {
    switch (status) {
        case 1003: return SocketResultList::Refused1003;
        case 1005: return SocketResultList::Refused1005;
        default: return SocketResultList::Refused;
    }
}

SocketResultList badReply(const std::string& reason) {
    Log::warning("processReceiveData error: " + reason);
    return SocketResultList::BadReply;
}

SocketComm commOf(const Json& reply) {
    // A number that is no SocketComm may come out of this cast; it simply equals none of the known
    // values.
    return static_cast<SocketComm>(reply["comm"].asInt());
}

bool isLogin(SocketComm comm) {
    return comm == SocketComm::FirstLink || comm == SocketComm::Login;
}

}  // namespace

void FruitSocket::sendBegin(SocketComm comm, S_UserInfo& profile) {
    requestComm = comm;
    requestProfile = &profile;
    setFruitSocketData(comm, profile);
    // Any result but Ok means that the delegate was never called, so the failure is reported here.
    // After Ok, connectOver has already run, even if a nested request failed.
    if (GameSocket(*this).processData() != GameSocket::Result::Ok) connectOver(SocketResultList::LinkFailed);
}

void FruitSocket::setFruitSocketData(SocketComm comm, const S_UserInfo& profile) {
    GameDateManager& data = GameDateManager::getInstance();
    data.setLinkState(false);
    // True here means that a first login has already been answered.
    sendComm = data.getIfFirstLink() ? comm : SocketComm::FirstLink;
    message = writeRequest(sendComm, Tools::getDeviceImei(), profile);
}

void FruitSocket::onSocketReceivedData(std::string_view text) {
    std::string parseError;
    const Json reply = Json::parse(text, &parseError);
    const SocketResultList result = reply ? judge(reply) : badReply(parseError);
    if (result == SocketResultList::Success) {
        accept(reply);
    } else {
        connectOver(result);
    }
}

SocketResultList FruitSocket::judge(const Json& reply) const {
    if (!reply["status"].isInt()) return badReply("Do not has member[status]");
    // The status is judged before the other members, so a refusal needs neither "comm" nor "data".
    if (const int status = reply["status"].asInt(); status != protocol::kStatusSuccess) return refusal(status);
    if (!reply["comm"].isInt()) return badReply("Do not has member [comm]");

    // A first login may also be answered as a plain Login, in which case recoveryData restores
    // nothing.
    const bool answersRequest = sendComm == SocketComm::FirstLink ? isLogin(commOf(reply)) : commOf(reply) == sendComm;
    if (!answersRequest) return SocketResultList::BadReply;
    if (!reply["data"].isObject()) return badReply("Do not has member[data]");
    return SocketResultList::Success;
}

void FruitSocket::accept(const Json& reply) {
    GameDateManager& data = GameDateManager::getInstance();
    data.setLinkState(true);
    // Restored progress is saved before the mark that it need never be asked for again.
    recoveryData(reply);
    data.setIfFirstLink(true);

    if (sendComm == SocketComm::Login) {
        requestProfile->serverGift = reply["data"]["gift"].asInt() != 0;
        data.setUserInfo(*requestProfile);
    }
    // A game's first request for PvpList sends FirstLink, then comes back here and sends PvpList
    // with the restored profile. The mark set above keeps this to one repeat. A requested login is
    // already fulfilled by the first one and ends here.
    if (sendComm == SocketComm::FirstLink && !isLogin(requestComm)) {
        sendBegin(requestComm, *requestProfile);
    } else {
        connectOver(SocketResultList::Success, reply);
    }
}

void FruitSocket::recoveryData(const Json& reply) {
    if (commOf(reply) != SocketComm::FirstLink) return;
    restoreProfile(*requestProfile, reply["data"]);
    // Stored before the notification, so that screens which refresh on it can find the restored
    // stars.
    GameDateManager::getInstance().setUserInfo(*requestProfile);
    Notifications::post(kRefreshCustomStar);
}

}  // namespace peach
