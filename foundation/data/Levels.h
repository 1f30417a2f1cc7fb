#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "foundation/data/Monsters.h"

// The levels of the campaign. In names, a level is a "custom".

namespace peach {

inline constexpr int kLevelCount = 75;
inline constexpr int kMaxStars = 3;

/// The levels that are mini-games with rules of their own.
namespace special_level {
inline constexpr int kSokoban = 3;
inline constexpr int kWhackAMole = 15;
inline constexpr int kBowling = 27;
inline constexpr int kMovingTarget = 39;
inline constexpr int kBobble = 51;
inline constexpr std::array kAll{kSokoban, kWhackAMole, kBowling, kMovingTarget, kBobble};
}  // namespace special_level

constexpr bool isSpecialLevel(int level) {
    return std::count(special_level::kAll.begin(), special_level::kAll.end(), level) > 0;
}

/// The permanent bonus that a level grants once it has three stars.
enum class Enum_Bonuses { None = 0, Score, Attack, Copper, Props, Gold, FenceHp, Recovery };

enum class Enum_CustomTask {
    FruitKillMonster = 1,  ///< kill `num` monsters with the fruit `parameter`
    UseProp = 2,           ///< use the prop `parameter` `num` times
    UnuseFruit = 3,        ///< do without the fruit `parameter`
    UseFruit = 4,          ///< shoot the fruit `parameter` `num` times
    FenceFullHp = 6,       ///< end with every fence section whole
    TangSengFullHp = 7,    ///< end with Tang Seng untouched
    Combo = 8,             ///< reach a combo of `num`
    KillMonster = 9,       ///< kill `num` monsters of the kind `parameter`
    ComboMiss = 11,        ///< miss fewer than `num` shots
    KillAllMonster = 12,   ///< win; every level's first task
};

/// One of a level's three tasks, each of which is worth a star.
struct S_TaskDate {
    Enum_CustomTask taskId = Enum_CustomTask::KillAllMonster;
    int parameter = 0;
    int num = 0;

    bool operator==(const S_TaskDate&) const = default;
};

/// A monster on the 30-pixel grid. The push-box puzzle places its stones and holes this way too, by colour.
struct S_CustomMoster {
    int id = 0;
    int row = 0;
    int col = 0;

    Enum_MonsterName kind() const { return static_cast<Enum_MonsterName>(id); }
    bool operator==(const S_CustomMoster&) const = default;
};

/// An obstacle on the 30-pixel grid.
struct S_CustomBarrier {
    /// The id that places Tang Seng instead of an obstacle.
    static constexpr int kTangSeng = 101;

    int id = 0;
    int row = 0;
    int col = 0;

    bool operator==(const S_CustomBarrier&) const = default;
};

/// The key of a group in `S_CustomDate::bossSummons`.
constexpr int bossSummonKey(int summonId, int typeId) {
    return static_cast<int>(summonId * 10LL + typeId);
}

/// The definition of a level.
struct S_CustomDate {
    int chapterId = 0;
    int customId = 0;
    int difficulty = 0;
    std::vector<S_CustomMoster> monsters;
    std::vector<S_CustomBarrier> barriers;
    std::vector<S_CustomMoster> summonWave;  ///< released at once by a monster's summon skill
    std::vector<int> monsterIds;             ///< the kinds whose animations the battle loads
    std::map<int, std::vector<S_CustomMoster>> bossSummons;
    int totalScore = 0;
    std::vector<S_TaskDate> tasks;
    Enum_Bonuses bonus = Enum_Bonuses::None;
};

/// One line of a level's scripted conversation.
struct S_MonsterTalk {
    int typeId = 0;
    int sequenceId = 0;
    int headId = 0;  ///< the speaker's picture
    int talkId = 0;  ///< the text
    int expressionId = 0;
};

}  // namespace peach
