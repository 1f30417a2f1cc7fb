// A server that answers every request with the input, over a real socket.

#include <mutex>
#include <string>

#include "foundation/data/GameDateManager.h"
#include "foundation/net/FruitSocket.h"
#include "foundation/net/ServerSettings.h"
#include "meta/leaderboards/Rankings.h"
#include "platform/io/Json.h"
#include "tools/fuzz/Fuzzer.h"
#include "tools/stub-server/LoopbackServer.h"

namespace peach {
namespace {

// Sends one reply from a loopback server to a client screen, which reads it as the game's own
// screens would. The input is taught to the server first, and then picks the kind of request that
// is sent. The server answers on its own thread, so the reply is guarded by the mutex on both
// sides.
class Parrot {
public:
    const ServerAddress& getAddress() const { return server.getAddress(); }

    void learn(std::string_view text) {
        const std::scoped_lock lock(mutex);
        reply = text;
    }

private:
    void answer(const Connection& client) {
        client.readRequest();
        const std::scoped_lock lock(mutex);
        client.send(reply);
    }

    std::mutex mutex;
    std::string reply;
    // Declared last, so that the mutex and the reply exist before its thread starts and outlast
    // it.
    LoopbackServer server{[this](const Connection& client) { answer(client); }};
};

class Screen final : public FruitSocket {
public:
    void ask(SocketComm comm) {
        sendBegin(comm, user);
        // Checked as soon as `sendBegin` returns, so the answer must have come by then. The count
        // is not reset, so a screen is good for one request.
        expect(answers == 1, "a request is answered exactly once");
    }

private:
    void connectOver(SocketResultList, const Json& reply) override {
        ++answers;
        readStandings(reply["data"]);
        recordLevelRanking(user, reply["data"]);
        weeklyRewardOf(reply["data"]["lastrank"].asInt());
        GameDateManager::getInstance().setUserInfo(user);
    }

    S_UserInfo user = GameDateManager::getInstance().getUserInfo();
    int answers = 0;
};

/// The request that the reply claims to answer, so that a sound reply gets past the first checks.
SocketComm requestFor(std::string_view reply) {
    // Without an end mark, `find` gives npos and the whole input is parsed.
    const auto comm =
        static_cast<SocketComm>(Json::parse(reply.substr(0, reply.find(protocol::kEndOfReply)))["comm"].asInt());
    return comm >= SocketComm::FirstLink && comm <= SocketComm::LevelScore ? comm : SocketComm::Login;
}

}  // namespace

void fuzz(std::string_view input) {
    // One server lasts for the whole run, and its reply changes with the input.
    static Parrot parrot;
    parrot.learn(input);
    startAfresh();
    ServerSettings::getInstance().address = parrot.getAddress();

    const SocketComm comm = requestFor(input);
    GameDateManager::getInstance().setIfFirstLink(comm != SocketComm::FirstLink);
    Screen().ask(comm);
}

}  // namespace peach
