/*
 * Runs the client against small servers on the loopback interface and checks what it sends, how it
 * sorts the replies and what it stores from them. A test scripts the peer through one of the ask
 * helpers, which start a server, point the settings at it and send one request through the
 * inherited ask(). The result, the received requests, the user and the saved data are then
 * compared. Time-outs are set very long where waiting would be a failure and short where giving up
 * is expected.
 */
#include <latch>

#include "platform/host/Host.h"
#include "platform/scene/Notifications.h"
#include "tests/foundation/net/ServerTest.h"
#include "tools/stub-server/LoopbackServer.h"

namespace peach {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using enum SocketComm;
using enum SocketResultList;

std::string success(int comm, const std::string& data = "{}") {
    return R"({"status":1000,"comm":)" + std::to_string(comm) + R"(,"data":)" + data + "}";
}

/// A host with the device id that the test gives it, at first none.
class TestHost final : public Host {
public:
    // The host refers to the fixture's string and does not copy it, so a test can change the
    // device id after the host is installed.
    explicit TestHost(std::string& deviceId) : deviceId(deviceId) {}

private:
    std::optional<std::string> getDeviceId() override { return deviceId; }
    void openMoreGames() override {}
    void notifyExit() override {}

    std::string& deviceId;
};

class Client : public ServerTest {
protected:
    Client() { Host::install(std::make_unique<TestHost>(deviceId)); }

    SocketResultList askPeer(SocketComm comm, LoopbackServer::Handler peer) {
        // The server lives just as long as this call. Afterwards the settings still hold its
        // address, which one test uses to reach a closed port.
        const LoopbackServer server(std::move(peer));
        settings().address = server.getAddress();
        return ask(comm);
    }

    /// Asks a server that gives these replies in turn and notes the `requests`.
    SocketResultList askScripted(SocketComm comm, const std::vector<std::string>& replies) {
        requests.clear();
        return askPeer(comm, [&](const Connection& client) {
            requests.push_back(client.readRequest());
            // The first request gets reply 0, the second reply 1. A request beyond the script
            // makes at() throw.
            client.send(replies.at(requests.size() - 1));
        });
    }

    /// Asks a server that sends these pieces one by one, and does not hang up before the request is over.
    SocketResultList askLingering(const std::vector<std::string>& pieces) {
        // The latch is declared before the server so that it outlives the handler that waits on
        // it.
        std::latch over(1);
        const LoopbackServer server([&](const Connection& client) {
            client.readRequest();
            for (const std::string& piece : pieces) {
                client.send(piece);
                // The pause makes it likely that the client receives the pieces in separate reads.
                std::this_thread::sleep_for(20ms);
            }
            over.wait();
        });
        settings().address = server.getAddress();
        const SocketResultList result = ask(FirstLink);
        // The handler is released only once the result is known, so the end of the connection
        // cannot have helped the client to find the end of the reply.
        over.count_down();
        return result;
    }

    std::string deviceId;
    std::vector<std::string> requests;
};

TEST_F(Client, EachRequestCarriesItsMembersInOrder) {
    // With this flag set, no login goes ahead of the requests, and one scripted reply is enough
    // for each.
    data().setIfFirstLink(true);
    data().setPvpScore(40);
    data().setPvpLimitScore(90);
    // The quote in the nickname has to arrive escaped, or the request would not be valid JSON.
    user.nickname = "Ba\"jie";
    user.currentCustom = 4;
    user.customs[4].bestScore = 700;
    user.customs[4].stars = 2;
    const std::string player = R"("nickname":"Ba\"jie","avatar":101,"vip":0,"fruitvip":0)";
    const std::pair<SocketComm, std::string> cases[] = {
        {Login, player + R"(,"hero1":1,"hero1c":15,"hero2":1,"hero2c":15,"hero3":1,"hero3c":15,)"
                         R"("fruit1":0,"fruit2":0,"fruit3":0,"fruit4":0,"fruit5":0,"fruit6":5,"partc":1)"},
        {PvpList, player},
        {PvpScore, player + R"(,"score":40,"maxscore":90)"},
        {RankReward, R"("part":4)"},
        {LevelScore, player + R"(,"part":4,"score":700,"stars":2)"},
    };
    for (const auto& [comm, members] : cases) {
        EXPECT_EQ(askScripted(comm, {success(toInt(comm))}), Success);
        EXPECT_THAT(requests, ElementsAre(R"({"comm":)" + std::to_string(toInt(comm)) +
                                          R"(,"data":{"imei":"iphoneSimulater1010",)" + members + "}}"));
    }
}

TEST_F(Client, ARequestCarriesAtMost1023BytesOfTheDeviceId) {
    for (const std::size_t length : {std::size_t{1023}, std::size_t{1024}, std::size_t{5000}}) {
        deviceId = std::string(length, '7');
        EXPECT_EQ(askScripted(Login, {success(toInt(Login))}), Success);
        // The closing quote right after the 1023 digits proves that nothing more of the id
        // follows. An id of exactly 1023 bytes passes uncut.
        EXPECT_THAT(requests, ElementsAre(testing::HasSubstr(R"("imei":")" + std::string(1023, '7') + R"(",)")));
    }
}

TEST_F(Client, UntilALoginIsAnsweredItGoesBeforeEveryRequest) {
    // The refused login ends the matter: its result is reported and the level score is never sent,
    // so one request arrives.
    EXPECT_EQ(askScripted(LevelScore, {R"({"status":1003})"}), Refused1003);
    EXPECT_THAT(requests, ElementsAre(StartsWith(R"({"comm":1,)")));

    // Two requests go out, but ask() still sees a single result, and the answer is that of the
    // second reply.
    EXPECT_EQ(askScripted(LevelScore, {success(2, R"({"partc":9})"), success(8, R"({"rank":3})")}), Success);
    EXPECT_THAT(requests, ElementsAre(StartsWith(R"({"comm":1,)"), StartsWith(R"({"comm":8,)")));
    EXPECT_EQ(answer["rank"].asInt(), 3);
    EXPECT_EQ(user.furthestCustom, 1) << "only a reply with comm 1 restores anything";
    EXPECT_TRUE(data().getLinkState());

    EXPECT_EQ(askScripted(Login, {success(2, R"({"gift":1})")}), Success);
    EXPECT_TRUE(data().getUserInfo().serverGift);
}

TEST_F(Client, EveryOtherReplyIsReportedOnceAndTakesTheLinkDown) {
    // Known and unknown refusals come first, then replies that are malformed. The status must be a
    // number, comm must be present and fit the request, and data must be an object. The 200,000
    // open brackets would exhaust the stack of a parser that descends without a limit.
    const std::pair<std::string, SocketResultList> cases[] = {
        {R"({"status":1001})", Refused},
        {R"({"status":1005})", Refused1005},
        {R"({"status":7})", Refused},
        {R"({"status":"1000","comm":5,"data":{}})", BadReply},
        {R"({"status":1000,"data":{}})", BadReply},
        {success(6), BadReply},
        {success(5, "[]"), BadReply},
        {"[1000]", BadReply},
        {"", BadReply},
        {"\xff\xfe<html>", BadReply},
        {std::string(200'000, '['), BadReply},
    };
    data().setIfFirstLink(true);
    for (const auto& [reply, result] : cases) {
        // The link is raised again before each case, so that every reply has to take it down by
        // itself.
        data().setLinkState(true);
        EXPECT_EQ(askScripted(PvpList, {reply}), result) << reply.substr(0, 50);
        EXPECT_FALSE(data().getLinkState());
    }
    EXPECT_THAT(logged, testing::Contains("processReceiveData error: Do not has member[status]"));
}

TEST_F(Client, AFirstLoginRestoresProgressWithinItsRanges) {
    const Ref<Node> screen = make<Node>();
    int refreshes = 0;
    Notifications::observe(screen.get(), kRefreshCustomStar, [&] { ++refreshes; });
    user.nickname = "Bajie";
    user.customs[3].stars = 2;
    data().setUserInfo(user);

    // The values are out of range, of the wrong type or lower than what the user has. A number as
    // nickname and the avatar 150 are ignored, so "Bajie" and 101 remain.
    askScripted(FirstLink, {success(1, R"({"nickname":7,"avatar":150,"vip":1,"fruitvip":0,"partc":20,
        "fruit1":99,"fruit2":-4,"fruit3":"3","fruit6":1,"stars":["9","-1","1",3,"two","2"]})")});

    const S_UserInfo saved = data().getUserInfo();
    std::vector<std::pair<bool, int>> fruits;
    for (const auto fruit : kFruits) fruits.emplace_back(saved.fruits.at(fruit).unlocked, saved.fruits.at(fruit).level);
    std::vector<int> stars;
    for (int level = 1; level <= 7; ++level) stars.push_back(saved.custom(level).stars);

    EXPECT_EQ(fruits, (decltype(fruits){{true, 5}, {true, 0}, {true, 0}, {true, 0}, {false, 0}, {false, 5}}));
    // "9" is limited to 3 and "-1" to 0. Level 3 keeps its own 2 stars against the "1" that was
    // sent. The bare number 3 and the word "two" count as 0, since stars are expected as digits in
    // a string.
    EXPECT_THAT(stars, ElementsAre(3, 0, 2, 0, 0, 2, 0));
    EXPECT_EQ(std::tie(saved.nickname, saved.avatar, saved.vip, saved.furthestCustom),
              std::tuple("Bajie", 101, true, 20));
    EXPECT_EQ(refreshes, 1);

    // Level 80 is limited to 75, and vip, which this reply leaves out, stays as it was.
    askScripted(FirstLink, {success(1, R"({"partc":80})")});
    EXPECT_EQ(user.furthestCustom, 75);
    EXPECT_TRUE(user.vip);
}

TEST_F(Client, ARestoreThatGoesBeyondTheKeptLevelsKeepsTheFurthestThatCanBeKept) {
    askScripted(FirstLink, {success(1, R"({"partc":60,"stars":["3","3"]})")});
    // The restart drops what is in memory, so the checks below see only what was saved.
    restart();

    EXPECT_EQ(store().getInt("300"), GameDateManager::kFurthestSavedCustom);
    EXPECT_EQ(data().getUserInfo().furthestCustom, GameDateManager::kFurthestSavedCustom);
    EXPECT_EQ(data().getUserInfo().custom(2).stars, 3);
    EXPECT_TRUE(data().getIfFirstLink());
}

TEST_F(Client, ARestoredNicknameKeepsToTheRuleOfTheNicknameField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(Wu\u0001kong\n)", "Wukong"},
        {"齐天大圣孙悟空", "齐天大圣孙悟"},
        {"Sha\xe6\x82\xff", "Sha"},
        {R"(\t\u007f\u0085)", "Bajie"},
        {R"(\u3000\u00a0 \u3164\u115f\u2800)", "Bajie"},
        {R"(\ufe0fWu\uffffko\udb40\udc41ng\ufe0f\ufe0f)", "Wukong"},
        {R"(Sha\u2764\ufe0f\ufe0f)", "Sha\u2764\ufe0f"},
    };
    for (const auto& [sent, restored] : cases) {
        user.nickname = "Bajie";
        askScripted(FirstLink, {success(1, R"({"nickname":")" + sent + R"("})")});
        EXPECT_EQ(user.nickname, restored);
        EXPECT_EQ(store().getString("5"), restored);
    }
}

TEST_F(Client, AReplyIsGatheredFromItsPiecesAndEndsWithoutThePeerHangingUp) {
    // A client that missed the end of a reply would sit out the whole time-out, and the test's own with it.
    settings().timeout = 1h;
    const std::string reply = success(2, R"({"nickname":"Wukong"})");
    EXPECT_EQ(askLingering({reply.substr(0, 9), reply.substr(9, 20), reply.substr(29)}), Success);
    // Bytes after the complete reply are ignored, even when they are spread over two sends or
    // follow a zero byte.
    EXPECT_EQ(askLingering({reply + "ABCD", "EFGHxyz"}), Success);
    EXPECT_EQ(askLingering({reply + '\0' + "padding"}), Success);
    // The same eight letters inside the nickname are data and must not end the reply early.
    EXPECT_EQ(askLingering({success(2, R"({"nickname":"ABCDEFGH"})") + "ABCDEFGH"}), Success);
    EXPECT_EQ(answer["nickname"].asString(), "ABCDEFGH");
}

TEST_F(Client, ARequestTooLongForOneSendArrivesWhole) {
    settings().timeout = 1h;
    // This is 6,291,456 bytes, more than a socket usually takes at once, so the client has to go
    // on sending from where it stopped.
    user.nickname.assign(6 << 20, 'x');
    EXPECT_EQ(askScripted(FirstLink, {success(2)}), Success);
    EXPECT_EQ(Json::parse(requests.at(0))["data"]["nickname"].asString().size(), user.nickname.size());
}

TEST_F(Client, NoServerAClosedPortAndAPeerThatHangsUpFailQuietly) {
    EXPECT_EQ(ask(FirstLink), LinkFailed);

    user.nickname.assign(6 << 20, 'x');
    // The peer leaves without reading. On POSIX systems, writing to such a connection can raise
    // SIGPIPE, which ends the process unless it is suppressed.
    EXPECT_EQ(askPeer(FirstLink, [](const Connection&) {}), LinkFailed);

    EXPECT_EQ(ask(FirstLink), LinkFailed) << "that server is gone, and its port closed";
    EXPECT_FALSE(data().getIfFirstLink());
}

TEST_F(Client, APeerThatFallsSilentIsGivenUp) {
    settings().timeout = 100ms;
    // Silence from the start counts as a failed link, but silence after the first bytes counts as
    // a bad reply.
    EXPECT_EQ(askLingering({}), LinkFailed);
    settings().timeout = 1s;
    EXPECT_EQ(askLingering({R"({"status":)"}), BadReply);
}

TEST(ServerAddress, IsAnIPv4AddressWithAnOptionalPort) {
    EXPECT_EQ(ServerAddress::parse("10.0.0.7"), (ServerAddress{"10.0.0.7", 1222}));
    EXPECT_EQ(ServerAddress::parse("127.0.0.1:65535"), (ServerAddress{"127.0.0.1", 65535}));
    // The short form 10.0.7, host names and IPv6 are refused, and so are an empty port, ports
    // outside 1 to 65535 and trailing letters.
    for (const char* text :
         {"", "localhost", "10.0.7", "::1", "10.0.0.7:", "10.0.0.7:0", "10.0.0.7:65536", "10.0.0.7:8x"}) {
        EXPECT_EQ(ServerAddress::parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace peach
