#pragma once

#include <vector>

#include "foundation/data/Levels.h"

// What the data files hold for the mini-games.

namespace peach {

/// One mole, in seconds.
struct S_WhackAMole {
    float appearTime = 0;
    float stayTime = 0;
};

/// One chapter of bowling.
struct S_Bowling {
    int chapterId = 0;
    int num = 0;
    int fruitNum = 0;  ///< the shots allowed
    std::vector<S_CustomMoster> monsters;
    std::vector<S_CustomBarrier> barriers;
    std::vector<int> monsterIds;
};

/// One chapter of colour matching: a bowling chapter whose monsters have colours.
struct S_Bobble : S_Bowling {
    std::vector<int> colours;  ///< one for each monster, in their order
};

/// One push-box puzzle. The id of a stone or a hole is its colour.
struct S_Sokoban {
    int chapterId = 0;
    int fruitNum = 0;  ///< the shots allowed
    std::vector<S_CustomMoster> stones;
    std::vector<S_CustomMoster> holes;
};

}  // namespace peach
