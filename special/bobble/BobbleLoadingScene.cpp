/*
 * Loads the ring animation and the six monster kinds of colour matching, and reports failure if
 * there are no chapters.
 */
#include "special/bobble/BobbleLoadingScene.h"

#include "platform/animation/Animations.h"
#include "special/common/SpecialMonster.h"

namespace peach {

Scene* BobbleLoadingScene::createScene() {
    return wrapInScene(make<BobbleLoadingScene>());
}

bool BobbleLoadingScene::prepareGame() {
    // The chapters are looked at after the base class has prepared, and only if it succeeded.
    return LoadingSceneOf::prepareGame() && !BobbleGamingDate::getInstance().chapters.empty();
}

void BobbleLoadingScene::loadTargets() {
    Animations::getInstance().load(kColourRingFile);

    using enum Enum_MonsterName;
    for (const Enum_MonsterName kind : {XiaoRuan, LangYao, ShanXiongGuai, ZhuTouGuai, ZuanFeng, ZhanGuNiuMo}) {
        SpecialMonster::loadKind(kind);
    }
}

}  // namespace peach
