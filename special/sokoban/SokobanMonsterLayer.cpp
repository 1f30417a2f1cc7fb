/*
 * Sets the board from the puzzle drawn before, and lists its stones and holes in the play state,
 * where shots, pushes and the check for a win find them.
 */
#include "special/sokoban/SokobanMonsterLayer.h"

#include "special/sokoban/SokobanMonster.h"
#include "special/sokoban/SokobanVolcano.h"

namespace peach {

void SokobanMonsterLayer::init() {
    SpecialMonsterLayer::init();
    for (const S_CustomMoster& stone : game.puzzle.stones) {
        game.stones.emplace_back(addChild(SokobanMonster::create(game, stone)));
    }
    for (const S_CustomMoster& hole : game.puzzle.holes) {
        game.holes.emplace_back(addChild(SokobanVolcano::create(hole)));
    }
}

}  // namespace peach
