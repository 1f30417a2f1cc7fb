/*
 * Turns a profile into the JSON text of a request and merges the reply to a first login back into
 * a profile. Each request wraps its members in "data", beside "comm": the device id, then the
 * player, then what that request needs. On the way back, values are brought into range before they
 * are merged. Both directions use the same member names, so a change to one needs the same change
 * in the other.
 */
#include "foundation/net/Messages.h"

#include <algorithm>
#include <charconv>

#include "foundation/data/GameDateManager.h"
#include "platform/io/Json.h"
#include "platform/io/JsonWriter.h"

namespace peach {
namespace {

// The server expects three heroes, which are the same for every player.
constexpr int kHeroes = 3;
constexpr int kHeroLevel = 1;
constexpr int kHeroCount = 15;

/// The level from which on a restored player owns each fruit.
constexpr std::pair<Enum_FruitName, int> kFruitUnlocks[] = {
    {Enum_FruitName::Peach, 0},   {Enum_FruitName::Pear, 5},      {Enum_FruitName::Sapodilla, 13},
    {Enum_FruitName::Pitaya, 20}, {Enum_FruitName::Rambutan, 33},
};

void writePlayer(JsonWriter& json, const S_UserInfo& profile) {
    const auto pineapple = profile.fruits.find(Enum_FruitName::Pineapple);
    const bool ownsPineapple = pineapple != profile.fruits.end() && pineapple->second.unlocked;
    json.member("nickname", profile.nickname).member("avatar", profile.avatar);
    // Sent as the numbers 0 and 1, not as JSON booleans; restoreProfile reads them back as
    // numbers.
    json.member("vip", int{profile.vip}).member("fruitvip", int{ownsPineapple});
}

void writeProgress(JsonWriter& json, const S_UserInfo& profile) {
    for (int number = 1; number <= kHeroes; ++number) {
        const std::string hero = "hero" + std::to_string(number);
        // The first hero becomes "hero1": 1 and "hero1c": 15.
        json.member(hero, kHeroLevel).member(hero + "c", kHeroCount);
    }
    for (const auto& [name, fruit] : profile.fruits) {
        // The map may hold an entry for None, which is no fruit and has no member.
        if (name != Enum_FruitName::None) json.member(protocol::fruitMember(name), fruit.level);
    }
    json.member("partc", profile.furthestCustom);
}

void writeDetails(JsonWriter& json, SocketComm comm, const S_UserInfo& profile) {
    const GameDateManager& data = GameDateManager::getInstance();
    // Outside a level this is the blank record, so it can be fetched before it is known whether
    // the request needs it.
    const S_CustomInfo& level = profile.custom(profile.currentCustom);
    switch (comm) {
        case SocketComm::FirstLink:
        case SocketComm::Login: writeProgress(json, profile); break;
        case SocketComm::PvpList: break;
        case SocketComm::PvpScore:
            // These scores come from GameDateManager and not from the profile, unlike those of a
            // level.
            json.member("score", data.getPvpScore()).member("maxscore", data.getPvpLimitScore());
            break;
        case SocketComm::RankReward: json.member("part", profile.currentCustom); break;
        case SocketComm::LevelScore:
            json.member("part", profile.currentCustom).member("score", level.bestScore).member("stars", level.stars);
            break;
    }
}

void restoreFruits(S_UserInfo& profile, const Json& data) {
    for (const Enum_FruitName name : kFruits) {
        int& level = profile.fruits[name].level;
        // The server's level is clamped first and then counts only if it is higher: 2 from the
        // server leaves a fruit of level 4 as it is.
        level = std::max(level, std::clamp(data[protocol::fruitMember(name)].asInt(), 0, kMaxFruitLevel));
    }
    for (const auto& [name, from] : kFruitUnlocks) {
        // A furthest level of 14 unlocks Peach, Pear and Sapodilla (0, 5 and 13), but not Pitaya
        // (20). Nothing is locked again, and Pineapple depends on "fruitvip" alone.
        if (profile.furthestCustom >= from) profile.fruits[name].unlocked = true;
    }
    if (data["fruitvip"].asInt() != 0) profile.fruits[Enum_FruitName::Pineapple].unlocked = true;
}

/// `stars` lists them as texts, from level 1 on.
void restoreStars(S_UserInfo& profile, const Json& stars) {
    // Going through the profile's own levels means that a longer list from the server can't add
    // any. The list counts from 0, so level 1 is entry 0.
    for (auto& [level, custom] : profile.customs) {
        const Json entry = stars[level - 1];
        // A level without a text in the list keeps its stars.
        if (!entry.isString()) continue;

        const std::string text = entry.asString();
        int number = 0;
        // A text that doesn't start with a number leaves 0 in place. The result replaces the
        // player's stars, even if they were higher.
        std::from_chars(text.data(), text.data() + text.size(), number);
        custom.stars = std::clamp(number, 0, kMaxStars);
    }
}

}  // namespace

std::string writeRequest(SocketComm comm, std::string_view deviceId, const S_UserInfo& profile) {
    JsonWriter json;
    json.beginObject().member("comm", toInt(comm)).key("data").beginObject().member("imei", deviceId);
    // A claim for the reward box carries just the device id and the level.
    if (comm != SocketComm::RankReward) writePlayer(json, profile);
    writeDetails(json, comm, profile);
    return json.endObject().endObject().text();
}

void restoreProfile(S_UserInfo& profile, const Json& data) {
    // It goes into the save and back to the server, so it keeps to the rule of the nickname field.
    std::string nickname = nicknameOf(data["nickname"].asString());
    // An empty or blank name from the server leaves the player's own in place.
    if (!nickname.empty()) profile.nickname = std::move(nickname);
    profile.avatar = avatars::validated(data["avatar"].asInt());
    // Must come before restoreFruits, which unlocks fruits by the furthest level. The server's
    // number is capped at kLevelCount, then taken only if it is higher.
    profile.furthestCustom = std::max(profile.furthestCustom, std::min(data["partc"].asInt(), kLevelCount));
    if (data["vip"].asInt() != 0) profile.vip = true;
    restoreFruits(profile, data);
    restoreStars(profile, data["stars"]);
}

}  // namespace peach
