#pragma once

#include <span>

#include "foundation/data/Levels.h"
#include "special/common/SpecialMonsterLayer.h"

namespace peach {

class MarchGamingDate;
class MarchingMonster;

/// The field on which a formation marches.
class MarchLayer : public SpecialMonsterLayer {
protected:
    explicit MarchLayer(MarchGamingDate& state);

    /// Has the monster wait in its place in the formation.
    void addMonster(MarchingMonster* monster, const S_CustomMoster& record);

    /// A list that begins with the id 0 stands for an open field.
    void addBarriers(std::span<const S_CustomBarrier> records);

private:
    MarchGamingDate& game;
};

}  // namespace peach
