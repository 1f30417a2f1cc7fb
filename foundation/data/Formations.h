#pragma once

#include <map>
#include <vector>

// The waves of the timed mode.

namespace peach {

/// The monster kinds that may fill a slot at one difficulty.
struct S_FormationMonsterId {
    int level = 0;
    std::vector<int> monsterIds;
};

/// One slot of a formation or a summon.
struct S_FormationMonster {
    std::map<int, S_FormationMonsterId> levels;
    int row = 0;
    int col = 0;
};

struct S_Formation {
    int formationId = 0;
    std::vector<S_FormationMonster> monsters;
};

struct S_SurvivalSummon {
    int summonId = 0;
    std::vector<S_FormationMonster> monsters;
};

/// The formations that may march at one difficulty.
struct S_SurvivalMode {
    int difficultyLevel = 0;
    std::vector<int> formationIds;
};

}  // namespace peach
