/*
 * Brings a test into a real battle and gives it the few actions that battle tests share. The three
 * ways to start differ only in what they set in `player` and whether they pass a made-up level;
 * all end in `enterBattle`, so changes to `player` must come before it.
 */
#include "tests/support/BattleTest.h"

#include "battle/hud/GameIconLayer.h"
#include "battle/launcher/Gun.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/GameDateManager.h"
#include "platform/widgets/ImageView.h"
#include "tools/driver/Arena.h"

namespace peach {

// The base constructor has already prepared the game, so `saved` reads the fresh profile here.
BattleTest::BattleTest() : player(saved()) {
    for (const Enum_MonsterName kind : kMonsterKinds) player.seenMonsters[kind] = true;
}

S_CustomDate BattleTest::levelOf(std::vector<S_CustomMoster> monsters) {
    S_CustomDate level;
    for (const S_CustomMoster& monster : monsters) {
        level.monsterIds.push_back(monster.id);
        level.totalScore += GameDateManager::getMonsterDate(monster.id).score;
    }
    // Moved only after the loop, which still reads the monsters for their ids and scores.
    level.monsters = std::move(monsters);
    level.barriers = {{S_CustomBarrier::kTangSeng, -3, 4}};
    level.tasks = {{Enum_CustomTask::KillAllMonster}};
    return level;
}

void BattleTest::startLevel(int number) {
    player.currentCustom = number;
    // The empty braces make an empty optional, not an empty level: no made-up level is passed.
    enterBattle({});
}

void BattleTest::startBattle(const S_CustomDate& level, int number) {
    player.currentCustom = number;
    enterBattle(level);
}

void BattleTest::startTimedGame() {
    player.gameMode = GameMode::Timed;
    player.currentCustom = 0;
    enterBattle({});
}

void BattleTest::enterBattle(const std::optional<S_CustomDate>& madeUp) {
    require(loadBattle(*this, player, madeUp), "the battle did not start");
}

BaseMonster* BattleTest::untilOnField(std::size_t count) {
    // Several monsters may arrive in the same frame, so the count can be exceeded.
    until([count] { return battle().fieldMonsters.size() >= count; });
    return battle().fieldMonsters.back();
}

void BattleTest::shootAt(Vec2 point) {
    until([] { return battle().gun->getState() == Enum_GunState::Idle; });
    tap(point);
}

void BattleTest::dragProp(Enum_PropsName prop, Vec2 target) {
    drag(battle().gameIconLayer->getPropButton(prop).getWorldPosition(), target);
}

GameScene& BattleTest::scene() {
    return *battle().gameScene;
}

MonsterLayer& BattleTest::monsterLayer() {
    return *battle().monsterLayer;
}

}  // namespace peach
