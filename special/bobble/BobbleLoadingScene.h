/*
 * Names the state, layers and scene of colour matching as template arguments of the shared loading
 * scene, and overrides only the preparation and the loading of targets.
 */
#pragma once

#include "special/bobble/BobbleGunLayer.h"
#include "special/bobble/BobbleMonsterLayer.h"
#include "special/bobble/BobbleScene.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialLoadingScene.h"

namespace peach {

using BobbleIconLayer = SpecialIconLayer;

/// The way into colour matching.
class BobbleLoadingScene final
    : public LoadingSceneOf<BobbleGamingDate, BobbleMonsterLayer, BobbleIconLayer, BobbleGunLayer, BobbleScene> {
public:
    static Scene* createScene();

private:
    bool prepareGame() override;
    void loadTargets() override;
};

}  // namespace peach
