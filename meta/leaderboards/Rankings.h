#pragma once

#include <string>
#include <vector>

// What the server's rankings say, and what a place in them is worth.

namespace peach {

class Json;
struct S_UserInfo;

/// A leaderboard lists this many, and so many earn a level's reward box.
inline constexpr int kTopRanks = 10;

/// One player's line in a ranking.
struct Standing {
    int rank = 0;
    int avatar = 0;
    std::string nickname;
    int score = 0;
    int titleRank = 0;  ///< the rank that gives the player's title
};

/// The entries of a reply's "ranklist", as far as it has any.
std::vector<Standing> readStandings(const Json& data);

/// Takes over from a level's ranking whether its reward box waits, and a better score that the server knows of.
void recordLevelRanking(S_UserInfo& user, const Json& data);

struct WeeklyReward {
    int copper = 0;
    int gold = 0;
    int mammons = 0;
};

/// What last week's rank in the timed mode earns. Rank 0 is no rank, and earns nothing.
WeeklyReward weeklyRewardOf(int rank);

}  // namespace peach
