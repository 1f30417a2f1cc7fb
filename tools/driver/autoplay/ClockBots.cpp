/*
 * Supplies the turns of three mini-game players. Two of them list the targets now on the field as
 * marks on every turn and let the gunner ask chooseTouch for a point. The third follows a list of
 * touches that its constructor has solved beforehand. None of them asks the gunner for a charge.
 */
#include "tools/driver/autoplay/ClockBots.h"

#include "special/common/SpecialScene.h"
#include "special/movingtarget/MovingTargetGamingDate.h"
#include "special/movingtarget/MovingTargetMonster.h"
#include "special/sokoban/SokobanGamingDate.h"
#include "special/whackamole/WhackAMoleGamingDate.h"
#include "special/whackamole/WhackAMoleMonster.h"
#include "tools/driver/autoplay/Ballistics.h"
#include "tools/driver/autoplay/PushSolver.h"

namespace peach {
namespace {

void shootAtBest(Gunner& gunner, const std::vector<Mark>& marks) {
    gunner.shoot([&](Enum_BulletState kind) { return chooseTouch(kind, marks, Gunner::kWindUpSeconds); }, false);
}

}  // namespace

MovingTargetBot::MovingTargetBot(Driver& hand) : MiniGameBot(hand, MovingTargetGamingDate::getInstance()) {}

void MovingTargetBot::playTurn() {
    std::vector<Mark> marks;
    for (const MovingTargetMonster* target : MovingTargetGamingDate::getInstance().fieldMonsters) {
        // Points count only as far as they exceed those of the first row, so a target of that row
        // is worth 0.
        const int worth = target->getGalleryRow().points - kGalleryRows.front().points;
        marks.push_back({target->getHitBox(), target->getVelocity(), static_cast<float>(worth)});
    }
    shootAtBest(gunner, marks);
}

WhackAMoleBot::WhackAMoleBot(Driver& hand) : MiniGameBot(hand, WhackAMoleGamingDate::getInstance()) {}

void WhackAMoleBot::playTurn() {
    std::vector<Mark> marks;
    for (const WhackAMoleMonster* mole : WhackAMoleGamingDate::getInstance().fieldMonsters) {
        if (!mole->isVisible() || !mole->canBeHit()) continue;
        marks.push_back({mole->getHitBox(), {}, static_cast<float>(mole->getPoints())});
    }
    shootAtBest(gunner, marks);
}

// A puzzle without a solution leaves the plan empty, and playTurn() then fires nothing.
SokobanBot::SokobanBot(Driver& hand)
    : MiniGameBot(hand, SokobanGamingDate::getInstance()),
      plan(solvePuzzle(SokobanGamingDate::getInstance().puzzle).value_or(std::vector<Vec2>{})) {}

void SokobanBot::playTurn() {
    // The launcher takes longer to reload than a shot to land and its stone to stop.
    const auto& game = SokobanGamingDate::getInstance();
    // The fruits already spent give the index of the next touch: with 5 at the start and 3 left,
    // plan[2] comes next.
    const auto fired = static_cast<std::size_t>(game.puzzle.fruitNum - game.scene->getFruitNum());
    if (fired < plan.size()) gunner.shoot([&](Enum_BulletState) { return plan[fired]; }, false);
}

}  // namespace peach
