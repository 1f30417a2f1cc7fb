/*
 * Counts the kills still needed and sets the formation marching when the countdown ends, where the
 * base scene would start a clock.
 */
#include "special/common/march/MarchScene.h"

#include "special/common/SpecialIconLayer.h"
#include "special/common/march/MarchGamingDate.h"
#include "special/common/march/MarchingMonster.h"

namespace peach {

MarchScene::MarchScene(MarchGamingDate& state) : SpecialScene(state), game(state), monsterNum(state.rules.monsterNum) {}

void MarchScene::init() {
    SpecialScene::init();
    iconLayer->setMonsterNum(monsterNum);
}

void MarchScene::startPlay() {
    for (MarchingMonster* monster : game.waitingMonsters) monster->setState(Enum_MonsterState::Walk);
}

void MarchScene::subMonster() {
    // The winning shot may pierce more monsters in the same tick.
    if (hasEnded()) return;
    // With one to go, the count drops to 0 and the game is won at once. `isWon` asks for exactly
    // 0, so the count must not go past it.
    iconLayer->setMonsterNum(--monsterNum);
    if (isWon()) judgmentResult();
}

}  // namespace peach
