/*
 * Turns ranking replies into standings and user records, and looks up the worth of a weekly rank
 * in a fixed table.
 */
#include "meta/leaderboards/Rankings.h"

#include <algorithm>
#include <limits>

#include "foundation/data/UserInfo.h"
#include "platform/io/Json.h"

namespace peach {
namespace {

struct RewardBand {
    int lowestRank;
    WeeklyReward reward;
};

// The bands must stay in ascending order of lowestRank for the binary search in weeklyRewardOf.
// The last one reaches the largest int, so the search finds a band for every rank.
constexpr RewardBand kRewardBands[] = {
    {0, {}},
    {1, {8888, 100, 5}},
    {2, {6666, 80, 3}},
    {3, {3000, 60, 2}},
    {10, {1000, 20, 1}},
    {100, {588, 10, 0}},
    {500, {388, 5, 0}},
    {1000, {288, 0, 0}},
    {std::numeric_limits<int>::max(), {188, 0, 0}},
};

}  // namespace

std::vector<Standing> readStandings(const Json& data) {
    std::vector<Standing> standings;
    for (const Json& entry : data["ranklist"]) {
        if (!entry.isObject()) continue;
        standings.push_back({entry["rank"].asInt(), entry["avatar"].asInt(), entry["nickname"].asString(),
                             entry["score"].asInt(), entry["lastrank"].asInt()});
    }
    return standings;
}

void recordLevelRanking(S_UserInfo& user, const Json& data) {
    S_CustomInfo& record = user.customs[user.currentCustom];
    record.rankBox = data["reward"].asInt() == 0 && data["rank"].asInt() <= kTopRanks;
    // The higher score wins, so a reply that lags behind the local record can't lower it.
    record.bestScore = std::max(record.bestScore, data["score"].asInt());
}

WeeklyReward weeklyRewardOf(int rank) {
    // Takes the first band whose lowestRank is not below the rank: rank 7 passes 3 and stops at
    // 10, which earns 1000 copper.
    return std::ranges::lower_bound(kRewardBands, rank, {}, &RewardBand::lowestRank)->reward;
}

}  // namespace peach
