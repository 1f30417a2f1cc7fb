/*
 * Supplies the turns of the two mini-games with marching monsters. Each turn hands the gunner a
 * sight that rebuilds the marks when it is asked, and the two bots differ in what a monster is
 * worth and in how choosy they are. Both become less choosy once mustShoot() finds that waiting
 * gains nothing.
 */
#include "tools/driver/autoplay/MarchBots.h"

#include "battle/field/Barrier.h"
#include "battle/field/Field.h"
#include "special/bobble/BobbleGunLayer.h"
#include "special/bobble/BobbleMonster.h"
#include "special/bowling/BowlingGamingDate.h"
#include "special/common/march/MarchScene.h"
#include "tools/driver/autoplay/Ballistics.h"

namespace peach {
namespace {

// It is the total that a shot has to reach, and also the worth of a monster near the fence, so one
// such monster is enough by itself.
constexpr int kGoodBowl = 4;  ///< kills

/// The barriers, and the monsters on the field at what each is worth.
std::vector<Mark> getMarks(const MarchGamingDate& game, const std::function<float(const MarchingMonster&)>& worthOf) {
    std::vector<Mark> marks;
    marks.reserve(game.barriers.size());
    for (const Barrier* barrier : game.barriers) marks.push_back({barrier->getHitBox()});
    for (const MarchingMonster* monster : game.fieldMonsters) {
        // The step is the way covered in one tick; multiplied by the ticks in a second it becomes
        // a velocity.
        marks.push_back({monster->getHitBox(), monster->getStep() * field::kTicksPerSecond, worthOf(*monster)});
    }
    return marks;
}

bool isNearFence(const MarchingMonster& monster) {
    return monster.getY() <= field::kFenceLine + 2 * field::kCell;
}

/// Whether nothing is to be gained by waiting.
bool mustShoot(const MarchGamingDate& game) {
    return game.waitingMonsters.empty() || std::ranges::any_of(game.fieldMonsters, [](const MarchingMonster* monster) {
               return isNearFence(*monster);
           });
}

}  // namespace

BowlingBot::BowlingBot(Driver& hand) : MiniGameBot(hand, BowlingGamingDate::getInstance()) {}

void BowlingBot::playTurn() {
    const auto& game = BowlingGamingDate::getInstance();
    const auto worthOf = [](const MarchingMonster& monster) { return isNearFence(monster) ? kGoodBowl : 1.f; };
    // The cap keeps the demand within reach at the end: with 3 monsters counted, 3 are wanted
    // instead of 4.
    const int wanted = mustShoot(game) ? 1 : std::min(kGoodBowl, game.getScene<MarchScene>().getMonsterNum());

    const auto sight = [&](Enum_BulletState kind) {
        return choosePiercingTouch(kind, getMarks(game, worthOf), Gunner::kWindUpSeconds, static_cast<float>(wanted));
    };
    gunner.shoot(sight, false);
}

BobbleBot::BobbleBot(Driver& hand) : MiniGameBot(hand, BobbleGamingDate::getInstance()) {}

void BobbleBot::playTurn() {
    const auto& game = BobbleGamingDate::getInstance();
    const Enum_Color loaded = static_cast<const BobbleGunLayer&>(*game.gunLayer).getLoadedColour();
    const auto worthOf = [loaded](const MarchingMonster& monster) {
        // Another colour is worth nothing. Among matches the lower one wins: at a height of 200 it
        // is worth 100 more than at 300.
        return colourOf(monster) == loaded ? screen::kSize.height - monster.getY() : 0;
    };

    const auto sight = [&](Enum_BulletState kind) {
        const auto touch = chooseTouch(kind, getMarks(game, worthOf), Gunner::kWindUpSeconds);
        return touch || !mustShoot(game) ? touch : field::kCentre;
    };
    gunner.shoot(sight, false);
}

}  // namespace peach
