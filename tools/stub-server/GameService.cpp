/*
 * Answers one request at a time from progress and leaderboards that are kept in memory. `answer`
 * first brings the week up to date, then parses the request and checks it; `greet` finds or
 * creates the player and merges the progress sent, and `serve` writes the data that the kind of
 * request calls for. Ids tie the parts together: a board holds ids and scores, and names and
 * avatars are looked up in `players`. An id must therefore be in `players` before it is submitted
 * to a board.
 */
#include "tools/stub-server/GameService.h"

#include <algorithm>

#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

namespace peach {
namespace {

constexpr int kStatusRefused = 1001;
constexpr int kShownRows = 10;
constexpr int kDaysPerWeek = 7;

/// Weeks are counted from this Monday.
constexpr std::chrono::sys_days kFirstWeek = std::chrono::year(1969) / 12 / 29;

struct Rival {
    std::string_view nickname;
    int avatar;
    int skill;  ///< its scores are this many times a board's unit
};

/// Each wears the head that its name calls to mind: the pilgrims theirs, the others a fruit's or a monster's.
constexpr Rival kRivals[] = {
    {"Wukong", 107, 100}, {"Bajie", 108, 82},  {"Wujing", 109, 67}, {"SlyFox", 212, 54},
    {"Peachy", 101, 43},  {"BigCub", 213, 34}, {"Bones", 217, 26},  {"Spiky", 105, 19},
    {"WeeRat", 206, 13},  {"Pearl", 102, 8},   {"Boo", 204, 5},     {"Wolfie", 201, 2},
};

constexpr int kWeekScoreUnit = 1500;

// Level 10 has a unit of 250, so a rival of skill 100 scores 25000 there.
int levelScoreUnit(int level) {
    return 100 + 15 * level;
}

// The constructor and the boards must agree on this id, as `writeRanking` looks up the rivals by
// it.
std::string idOf(const Rival& rival) {
    return "rival " + std::string(rival.nickname);
}

Leaderboard boardOfRivals(int scoreUnit) {
    Leaderboard board;
    for (const Rival& rival : kRivals) board.submit(idOf(rival), rival.skill * scoreUnit);
    return board;
}

// The `imei` is the player's key, so a request without one is refused. `part` is checked here for
// the code further on, which uses it as an index without another look. A kind of request that the
// switch doesn't list is refused too.
bool isServable(SocketComm comm, const Json& data) {
    if (data["imei"].asString().empty()) return false;
    switch (comm) {
        case SocketComm::FirstLink:
        case SocketComm::Login:
        case SocketComm::PvpList:
        case SocketComm::PvpScore: return true;
        case SocketComm::RankReward:
        case SocketComm::LevelScore: return data["part"].asInt() >= 1 && data["part"].asInt() <= kLevelCount;
    }
    return false;
}

// A lower report changes nothing, so a device that has lost its profile can't undo what is kept.
void raiseTo(int& kept, const Json& reported) {
    kept = std::max(kept, reported.asInt());
}

}  // namespace

GameService::GameService() {
    for (const Rival& rival : kRivals) {
        Player& player = players[idOf(rival)];
        player.nickname = rival.nickname;
        player.avatar = rival.avatar;
    }
}

std::string GameService::answer(std::string_view request, std::chrono::sys_days today) {
    const int day = static_cast<int>((today - kFirstWeek).count());
    // Weeks count from 1 while `week` starts at 0, so the first request begins a week as well. Day
    // 9 falls in week 2, with 5 days left; the count goes from 7 on a Monday to 1 on a Sunday.
    if (const int number = day / kDaysPerWeek + 1; number != week) beginWeek(number);
    daysLeft = kDaysPerWeek - day % kDaysPerWeek;

    const Json json = Json::parse(request);
    const auto comm = static_cast<SocketComm>(json["comm"].asInt());
    const Json data = json["data"];
    JsonWriter reply;
    reply.beginObject();
    if (isServable(comm, data)) {
        reply.member("status", protocol::kStatusSuccess).member("comm", toInt(comm)).key("data").beginObject();
        // `greet` runs before `serve`, so the reply already reflects the progress that came with
        // this request.
        serve(comm, greet(comm, data), data, reply);
        reply.endObject();
    } else {
        reply.member("status", kStatusRefused);
    }
    return reply.endObject().text().append(protocol::kEndOfReply);
}

void GameService::beginWeek(int number) {
    const Leaderboard fresh = boardOfRivals(kWeekScoreUnit);
    // This week's board becomes last week's only when the weeks adjoin. From week 5 to 6 the
    // scores carry over; from 5 to 8, or at the first request, last week shows the rivals alone.
    lastWeek = week > 0 && number == week + 1 ? thisWeek : fresh;
    thisWeek = fresh;
    week = number;
}

GameService::Player& GameService::greet(SocketComm comm, const Json& data) {
    const auto [entry, isNew] = players.try_emplace(data["imei"].asString());
    Player& player = entry->second;
    // Boards and replies use the id from the player itself, so it must equal the key in `players`.
    player.id = entry->first;
    // A known device that logs in for the first time has lost its profile, and is about to get its name back.
    if (isNew || comm != SocketComm::FirstLink) {
        // The stored name is the fallback, so a request that leaves it out keeps it.
        player.nickname = data["nickname"].asString(player.nickname);
        player.avatar = data["avatar"].asInt(player.avatar);
    }
    keepProgress(player, data);
    return player;
}

void GameService::serve(SocketComm comm, Player& player, const Json& data, JsonWriter& reply) {
    switch (comm) {
        case SocketComm::FirstLink: writeProgress(player, reply); break;
        case SocketComm::Login: reply.member("gift", 0); break;
        // The score goes in first, and the ranking that is then written already counts it.
        case SocketComm::PvpScore: thisWeek.submit(player.id, data["score"].asInt()); [[fallthrough]];
        case SocketComm::PvpList: writeWeek(player, reply); break;
        // The reply carries no data. The claim shows up as `reward` when a score for that level is
        // next sent.
        case SocketComm::RankReward: player.claimedBoxes.insert(data["part"].asInt()); break;
        case SocketComm::LevelScore: serveLevel(player, data, reply); break;
    }
}

void GameService::keepProgress(Player& player, const Json& data) {
    player.vip |= data["vip"].asInt() != 0;
    player.ownsPineapple |= data["fruitvip"].asInt() != 0;
    raiseTo(player.furthestLevel, data["partc"]);
    // Indexing creates missing entries, so after this the map holds every fruit in `kFruits`, and
    // `writeProgress` lists them all.
    for (const Enum_FruitName fruit : kFruits) raiseTo(player.fruitLevels[fruit], data[protocol::fruitMember(fruit)]);
}

void GameService::writeProgress(const Player& player, JsonWriter& reply) {
    reply.member("nickname", player.nickname).member("avatar", player.avatar);
    reply.member("vip", int{player.vip}).member("fruitvip", int{player.ownsPineapple});
    for (const auto& [fruit, level] : player.fruitLevels) reply.member(protocol::fruitMember(fruit), level);
    reply.member("partc", player.furthestLevel).key("stars").beginArray();
    for (const int stars : player.stars) reply.value(std::to_string(stars));
    reply.endArray();
}

void GameService::writeWeek(const Player& player, JsonWriter& reply) const {
    reply.member("weeknum", week).member("days", daysLeft).member("lastrank", lastWeeksRank(player.id));
    writeRanking(thisWeek, player, reply);
}

void GameService::serveLevel(Player& player, const Json& data, JsonWriter& reply) {
    const int level = data["part"].asInt();
    // The board of rivals is built on each call, but it is kept only if the level has none yet;
    // otherwise the existing board and its scores stay.
    Leaderboard& board = levels.try_emplace(level, boardOfRivals(levelScoreUnit(level))).first->second;
    board.submit(player.id, data["score"].asInt());
    // Levels that were skipped get 0 stars: if 3 are known and level 5 is sent, level 4 is filled
    // in with 0.
    if (std::ssize(player.stars) < level) player.stars.resize(level);
    raiseTo(player.stars[level - 1], data["stars"]);

    reply.member("reward", int{player.claimedBoxes.contains(level)});
    writeRanking(board, player, reply);
}

void GameService::writeRanking(const Leaderboard& board, const Player& player, JsonWriter& reply) const {
    // A player below the last row shown still learns their own score and rank from the members
    // before the list.
    const int rows = std::min(static_cast<int>(board.getEntries().size()), kShownRows);
    reply.member("score", board.scoreOf(player.id)).member("rank", board.rankOf(player.id)).member("count", rows);
    reply.key("ranklist").beginArray();
    for (int row = 0; row < rows; ++row) {
        const auto& [id, score] = board.getEntries()[row];
        // `at` throws for an unknown id. The ids come from the constructor's rivals and from
        // players whom `greet` has entered.
        const Player& listed = players.at(id);
        reply.beginObject().member("rank", row + 1).member("avatar", listed.avatar);
        reply.member("nickname", listed.nickname).member("score", score).member("lastrank", lastWeeksRank(id));
        reply.endObject();
    }
    reply.endArray();
}

int GameService::lastWeeksRank(std::string_view player) const {
    // 0 stands for no rank, where `rankOf` alone would give the place after the last.
    return lastWeek.lists(player) ? lastWeek.rankOf(player) : 0;
}

}  // namespace peach
