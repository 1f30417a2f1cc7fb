/*
 * Splits the list of moles at kWaveSeconds: init queues the earlier ones, and addMonster the later
 * ones with times counted from the start of their own wave.
 */
#include "special/whackamole/WhackAMoleMonsterLayer.h"

#include "foundation/data/ReadJson.h"
#include "special/whackamole/WhackAMoleMonster.h"

namespace peach {

void WhackAMoleMonsterLayer::init() {
    SpecialMonsterLayer::init();
    moles = ReadJson::getInstance().readWhackAMole();
    for (const S_WhackAMole& mole : moles) {
        if (mole.appearTime < WhackAMoleGamingDate::kWaveSeconds) addMole(mole);
    }
}

void WhackAMoleMonsterLayer::addMonster() {
    // Each mole is a copy, so moles keeps its original times for a further call. One due at 42 is
    // queued for 12; one due at 12 becomes -18 and is skipped.
    for (S_WhackAMole mole : moles) {
        mole.appearTime -= WhackAMoleGamingDate::kWaveSeconds;
        if (mole.appearTime >= 0) addMole(mole);
    }
}

void WhackAMoleMonsterLayer::addMole(const S_WhackAMole& times) {
    game.waitingMonsters.emplace_back(addChild(WhackAMoleMonster::create(game, times)));
}

}  // namespace peach
