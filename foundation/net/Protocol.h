#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/data/Fruits.h"

// What the game and its server agree on; docs/SERVER.md has the rest.

namespace peach {

/// A request, sent as "comm".
enum class SocketComm {
    FirstLink = 1,   ///< the login of a game that has never been answered; the reply may restore its progress
    Login = 2,       ///< the login at later starts; the reply may offer a gift
    PvpList = 5,     ///< the week's leaderboard of the timed mode
    PvpScore = 6,    ///< submits a score to that leaderboard
    RankReward = 7,  ///< claims the reward box of a level's leaderboard
    LevelScore = 8,  ///< submits a level's best score and asks for its leaderboard
};

namespace protocol {

inline constexpr std::uint16_t kPort = 1222;
inline constexpr char kEndOfRequest = '\n';
inline constexpr std::string_view kEndOfReply = "ABCDEFGH";
inline constexpr int kStatusSuccess = 1000;

/// The member of a login, and of its reply, that holds a fruit's level.
inline std::string fruitMember(Enum_FruitName fruit) {
    return "fruit" + std::to_string(toInt(fruit));
}

}  // namespace protocol
}  // namespace peach
