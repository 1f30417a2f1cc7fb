#include "tools/driver/Arena.h"

#include "battle/scene/Countdown.h"
#include "battle/scene/LoadingGameScene.h"
#include "battle/scene/MonsterLayer.h"
#include "battle/state/GamingDate.h"
#include "enemies/BaseMonster.h"
#include "foundation/data/GameDateManager.h"
#include "platform/scene/Stage.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneSearch.h"

namespace peach {
namespace {

/// No level of the campaign, so it shows no card, unlocks nothing and makes no monster stronger.
constexpr int kLevel = 0;
constexpr int kStragglerRow = 100'000;
constexpr int kRowInField = 1;

S_UserInfo playerOf(const Arena& arena) {
    S_UserInfo user = GameDateManager::getInstance().getUserInfo();
    user.gameMode = GameMode::Campaign;
    user.currentCustom = kLevel;
    user.selectedFruits = arena.fruits;
    for (const Enum_FruitName fruit : arena.fruits) user.fruits[fruit].count = Arena::kAmmo;
    return user;
}

S_CustomDate levelOf(const Arena& arena) {
    S_CustomDate level;
    level.monsters = arena.column;
    level.barriers = arena.barriers;
    level.tasks = arena.tasks;
    for (const Enum_MonsterName kind : arena.kinds) level.monsterIds.push_back(toInt(kind));
    if (arena.isEndless) {
        level.monsters.push_back({toInt(Enum_MonsterName::LangYao), kStragglerRow});
        level.monsterIds.push_back(toInt(Enum_MonsterName::LangYao));
    }
    return level;
}

}  // namespace

bool loadBattle(Driver& driver, const S_UserInfo& player, const std::optional<S_CustomDate>& madeUp) {
    GameDateManager::getInstance().setUserInfo(player);
    battle().userInfo = {};
    Stage::getInstance().run(LoadingGameScene::createScene());

    // The loader copies the profile in its first step, and looks at the level only later.
    if (!driver.runUntil([] { return !battle().userInfo.customs.empty(); })) return false;
    if (madeUp) {
        battle().userInfo.customs[player.currentCustom].customDate = *madeUp;
        battle().gameInfo.tasks.clear();
        for (const S_TaskDate& goal : madeUp->tasks) battle().gameInfo.tasks.push_back({goal.taskId});
    }

    return driver.runUntil([] { return !findAll<Countdown>().empty(); }) &&
           driver.runUntil([] { return findAll<Countdown>().empty(); });
}

bool enterArena(Driver& driver, const Arena& arena) {
    return loadBattle(driver, playerOf(arena), levelOf(arena));
}

BaseMonster* placeMonster(Enum_MonsterName kind, Vec2 position) {
    BaseMonster* monster = battle().monsterLayer->addMonster({toInt(kind), kRowInField});
    monster->setPosition(position);
    battle().enterField(monster);
    return monster;
}

}  // namespace peach
