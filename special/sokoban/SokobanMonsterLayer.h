#pragma once

#include "special/common/SpecialMonsterLayer.h"
#include "special/sokoban/SokobanGamingDate.h"

namespace peach {

/// The board, set with the stones and holes of the visit's puzzle.
class SokobanMonsterLayer final : public SpecialMonsterLayer {
public:
    explicit SokobanMonsterLayer(SokobanGamingDate& state) : SpecialMonsterLayer(state), game(state) {}

    void init() override;

private:
    SokobanGamingDate& game;
};

}  // namespace peach
