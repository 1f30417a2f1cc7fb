/*
 * Names the parts that bowling is built from and hands them to the shared loading scene, which
 * makes them.
 */
#pragma once

#include "special/bowling/BowlingBullet.h"
#include "special/bowling/BowlingMonsterLayer.h"
#include "special/bowling/BowlingScene.h"
#include "special/common/SpecialGunLayer.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialLoadingScene.h"

namespace peach {

using BowlingGun = BaseGun;
using BowlingGunLayer = GunLayerOf<BowlingGamingDate, BowlingGun, BowlingBullet>;
using BowlingIconLayer = SpecialIconLayer;

/// The way into bowling.
class BowlingLoadingScene final
    : public LoadingSceneOf<BowlingGamingDate, BowlingMonsterLayer, BowlingIconLayer, BowlingGunLayer, BowlingScene> {
public:
    static Scene* createScene();

private:
    // False when the chapter list is empty, so that loading gives up before any layer is built.
    bool prepareGame() override;
    void loadTargets() override;
};

}  // namespace peach
