#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Avatar.h"
#include "foundation/data/Fruits.h"
#include "foundation/data/Levels.h"
#include "foundation/data/Monsters.h"
#include "foundation/data/Props.h"
#include "platform/core/Shared.h"

namespace peach {

enum class GameMode { Campaign = 1, Special = 2, Timed = 3 };

/// A nickname is printable text of up to this many characters, whatever their length in bytes.
inline constexpr int kLongestNickname = 6;

/// The nickname that a text makes, wherever it comes from: its first printable characters, or the empty text if they
/// read as blank.
std::string nicknameOf(std::string_view text);

/// The player's record of one level.
struct S_CustomInfo {
    int customId = 0;
    int stars = 0;
    int bestScore = 0;
    bool rankBox = false;  ///< the reward box of its leaderboard may be opened
    bool spareFlag = false;
    Shared<S_CustomDate> customDate;
};

/// The player's whole profile. A screen takes a copy from `GameDateManager`, changes it and hands it back.
struct S_UserInfo {
    /// How many three-star levels grant that bonus.
    float bonusCount(Enum_Bonuses bonus) const;

    /// The player's record of a level; a blank one for a number that is no level.
    const S_CustomInfo& custom(int level) const;

    /// Adds copper, gold or a battle prop. Anything else is ignored.
    void credit(Enum_PropsName goods, int amount);

    // Belongings.
    int copper = 0;
    int gold = 0;
    int power = 0;
    std::int64_t powerTime = 0;  ///< when the next point of power began to grow, in seconds since the epoch
    int fruitSlots = 0;
    std::map<Enum_FruitName, S_FruitInfo> fruits;
    std::map<Enum_PropsName, S_PropsInfo> props;
    bool vip = false;
    bool ironFence = false;
    bool giftBagBought = false;

    // Progress.
    int furthestCustom = 0;
    std::map<int, S_CustomInfo> customs;
    std::map<Enum_Bonuses, float> bonuses;  ///< counted from the stars
    std::map<Enum_MonsterName, bool> seenMonsters;

    // The player on the leaderboards.
    std::string nickname;
    int avatar = avatars::kDefault;
    int titleIndex = 0;
    int bestPvpScore = 0;
    int rewardedWeek = 0;  ///< the last week whose rank reward was granted
    bool rankTipShown = false;

    // The daily allowance.
    int loginDays = 0;
    int lastLoginDay = 0;   ///< of the year, from 0
    int lastLoginYear = 0;  ///< since 1900
    bool freeSilverShake = false;
    bool freeGoldShake = false;
    int freeTrialTimes = 0;  ///< free entries to the special levels
    int trialPrice = 0;      ///< the gold that the next paid entry costs

    // Handed from screen to screen, but never saved.
    int currentCustom = 0;  ///< 0 in the timed mode
    GameMode gameMode = GameMode::Campaign;
    std::vector<Enum_FruitName> selectedFruits{Enum_FruitName::Peach};
    Enum_FruitName trialFruit = Enum_FruitName::None;  ///< the fruit of a special level
    int pvpRank = -1;                                  ///< -1 until the server has named one
    bool serverGift = false;
};

}  // namespace peach
