#pragma once

#include <vector>

#include "foundation/data/Levels.h"

namespace peach {

enum class TaskState { Ongoing = 1, Completed = 2, Failed = 3 };

/// How one of the level's tasks stands.
struct S_TaskInfo {
    Enum_CustomTask type{};
    int progress = 0;  ///< kills, uses, shots, the best combo or misses, by type
    TaskState state = TaskState::Ongoing;
};

/// What a battle or a mini-game has come to. The result screen turns it into score and stars.
struct S_GameInfo {
    bool isWin = false;
    int copper = 0;  ///< picked up in this battle
    int gold = 0;
    float fenceRate = 0;  ///< from 1 with no fence left to 2 with all of it whole
    int fruitScore = 0;
    int propScore = 0;
    int comboScore = 0;
    int baseScore = 0;
    float multiple = 0;  ///< of the base score, in the campaign
    bool isVip = false;
    std::vector<S_TaskInfo> tasks;
};

}  // namespace peach
