#pragma once

#include "foundation/data/GameDateManager.h"
#include "foundation/net/FruitSocket.h"
#include "foundation/net/ServerSettings.h"
#include "tests/support/SandboxTest.h"

namespace peach {

/// A screen that talks to a server over real sockets.
class ServerTest : public SandboxTest, private FruitSocket {
protected:
    static GameDateManager& data() { return GameDateManager::getInstance(); }
    static ServerSettings& settings() { return ServerSettings::getInstance(); }

    /// Sends a request, which must be answered exactly once.
    SocketResultList ask(SocketComm comm) {
        results.clear();
        sendBegin(comm, user);
        EXPECT_EQ(results.size(), 1);
        return results.at(0);
    }

    S_UserInfo user = data().getUserInfo();
    Json answer;  ///< the "data" of the last reply

private:
    void connectOver(SocketResultList result, const Json& reply) override {
        EXPECT_EQ(static_cast<bool>(reply), result == SocketResultList::Success);
        results.push_back(result);
        answer = reply["data"];
    }

    std::vector<SocketResultList> results;
};

}  // namespace peach
