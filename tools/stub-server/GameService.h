#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Avatar.h"
#include "foundation/data/Fruits.h"
#include "foundation/data/Levels.h"
#include "foundation/net/Protocol.h"
#include "tools/stub-server/Leaderboard.h"

namespace peach {

class Json;
class JsonWriter;

/// The rules of the stand-in server: it remembers each device's progress and ranks its scores among a dozen rivals.
class GameService {
public:
    GameService();

    /// The whole reply to a request line that arrives on that day.
    std::string answer(std::string_view request, std::chrono::sys_days today);

private:
    struct Player {
        std::string id;
        std::string nickname;
        int avatar = avatars::kDefault;
        bool vip = false;
        bool ownsPineapple = false;
        int furthestLevel = 0;
        std::map<Enum_FruitName, int> fruitLevels;
        std::vector<int> stars;  ///< up to the last level that it has sent
        std::set<int> claimedBoxes;
    };

    Player& greet(SocketComm comm, const Json& data);
    void beginWeek(int number);
    void serve(SocketComm comm, Player& player, const Json& data, JsonWriter& reply);

    static void keepProgress(Player& player, const Json& data);
    static void writeProgress(const Player& player, JsonWriter& reply);
    void writeWeek(const Player& player, JsonWriter& reply) const;
    void serveLevel(Player& player, const Json& data, JsonWriter& reply);
    void writeRanking(const Leaderboard& board, const Player& player, JsonWriter& reply) const;
    int lastWeeksRank(std::string_view player) const;

    std::map<std::string, Player> players;
    std::map<int, Leaderboard> levels;
    Leaderboard thisWeek;
    Leaderboard lastWeek;
    int week = 0;
    int daysLeft = 0;
};

}  // namespace peach
