/*
 * Puts push-box together from its play state, layers and scene, with the plain gun but a bullet of
 * its own, and adds the choice of a puzzle and the loading of the pieces.
 */
#pragma once

#include "special/common/SpecialGunLayer.h"
#include "special/common/SpecialLoadingScene.h"
#include "special/sokoban/SokobanBullet.h"
#include "special/sokoban/SokobanIconLayer.h"
#include "special/sokoban/SokobanMonsterLayer.h"
#include "special/sokoban/SokobanScene.h"

namespace peach {

using SokobanGun = BaseGun;
using SokobanGunLayer = GunLayerOf<SokobanGamingDate, SokobanGun, SokobanBullet>;

/// The way into push-box.
class SokobanLoadingScene final
    : public LoadingSceneOf<SokobanGamingDate, SokobanMonsterLayer, SokobanIconLayer, SokobanGunLayer, SokobanScene> {
public:
    static Scene* createScene();

private:
    // False if there is no puzzle to play.
    bool prepareGame() override;
    void loadTargets() override;
};

}  // namespace peach
