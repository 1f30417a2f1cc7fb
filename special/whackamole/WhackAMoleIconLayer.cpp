/*
 * Turns the falling clock into seconds since the wave began and releases the moles whose time has
 * come.
 */
#include "special/whackamole/WhackAMoleIconLayer.h"

#include "special/whackamole/WhackAMoleMonster.h"

namespace peach {
namespace {

constexpr int kTicksBetweenReleases = 10;

}  // namespace

void WhackAMoleIconLayer::onClockTick() {
    if (getClock() % kTicksBetweenReleases != 0) return;

    // With 10 seconds left, now is 20, so a mole with appear time 20 is let out.
    const float now = WhackAMoleGamingDate::kWaveSeconds - static_cast<float>(getClock()) / kClockRate;
    const auto isDue = [now](const WhackAMoleMonster* mole) { return mole->getAppearTime() <= now; };
    for (WhackAMoleMonster* mole : game.waitingMonsters) {
        if (!isDue(mole)) continue;
        mole->setState(Enum_MonsterState::Walk);
        game.fieldMonsters.emplace_back(mole);
    }
    // Erased in a second pass, since erasing inside the loop would invalidate its iterators.
    std::erase_if(game.waitingMonsters, isDue);
}

}  // namespace peach
