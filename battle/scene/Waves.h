#pragma once

#include <vector>

#include "foundation/data/Levels.h"

namespace peach {

/// The endless waves of the timed mode: one at the first wave level, and two at each further one.
class Waves {
public:
    int getLevel() const { return waveLevel; }

    /// 1 or 2: the wave within its level.
    int getStep() const { return waveStep; }

    void advance();

    /// The monsters of a formation that this level has not used yet, on their cells above the field.
    std::vector<S_CustomMoster> drawFormation();

    /// The monsters that a carrier lets loose.
    std::vector<S_CustomMoster> drawSummons() const;

private:
    int getDifficulty() const;

    std::vector<int> formationIds;  ///< still to be drawn
    int waveLevel = 1;
    int waveStep = 1;
};

}  // namespace peach
