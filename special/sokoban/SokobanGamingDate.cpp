/*
 * Draws the puzzle of a visit and keeps the stones, the holes and one step of undo. Each push
 * overwrites the notes of the one before, so there is no way further back.
 */
#include "special/sokoban/SokobanGamingDate.h"

#include "foundation/data/ReadJson.h"
#include "platform/core/Random.h"
#include "special/sokoban/SokobanIconLayer.h"
#include "special/sokoban/SokobanMonster.h"
#include "special/sokoban/SokobanVolcano.h"

namespace peach {

SokobanGamingDate::SokobanGamingDate()
    : SpecialGamingDate({.hudLayout = "FruitUI/movingTarget.json",
                         .hudLand = Land::FlameMountain,
                         .baseScore = 3000,
                         .clock = 6000,
                         .hitsMakeCombo = false,
                         .dragStartsCharge = false}) {}

void SokobanGamingDate::setSokoban() {
    initInfo();
    if (puzzles.empty()) puzzles = ReadJson::getInstance().readSokoban();
    // Without a puzzle the rules stay as they are, and the loading scene turns the visit down.
    if (puzzles.empty()) return;

    puzzle = puzzles[randomBelow(static_cast<int>(puzzles.size()))];
    if (userInfo.customs[kLevel].stars == 0) puzzle = withFirstBoard(puzzle);
    rules.fruitNum = puzzle.fruitNum;
}

void SokobanGamingDate::clearField() {
    SpecialGamingDate::clearField();
    stones.clear();
    holes.clear();
    backSteps.clear();
}

void SokobanGamingDate::saveBackStep(bool on) {
    static_cast<SokobanIconLayer&>(*iconLayer).offerBackStep(on);
    // Withdrawing the offer leaves the notes in place, as `undoPush` withdraws it first and reads
    // them after.
    if (!on) return;

    backSteps.clear();
    // Note i belongs to stone i, and `undoPush` pairs them by that index.
    for (const SokobanMonster* stone : stones) backSteps.push_back(stone->getBackStep());
}

}  // namespace peach
