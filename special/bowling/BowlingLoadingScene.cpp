/*
 * Builds the loading scene of bowling and loads its two kinds of monster; it refuses to go on
 * without a chapter, since the lane must draw one.
 */
#include "special/bowling/BowlingLoadingScene.h"

#include "special/common/SpecialMonster.h"

namespace peach {

Scene* BowlingLoadingScene::createScene() {
    return wrapInScene(make<BowlingLoadingScene>());
}

bool BowlingLoadingScene::prepareGame() {
    return LoadingSceneOf::prepareGame() && !BowlingGamingDate::getInstance().chapters.empty();
}

void BowlingLoadingScene::loadTargets() {
    using enum Enum_MonsterName;
    for (const Enum_MonsterName kind : {LangYao, DaoLang}) SpecialMonster::loadKind(kind);
}

}  // namespace peach
