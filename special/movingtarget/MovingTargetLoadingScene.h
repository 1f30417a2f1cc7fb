/*
 * Puts the gallery together by naming its play state, layers and scene as template arguments, and
 * adds two steps of its own, the draw of the kinds and the loading of their animations.
 */
#pragma once

#include "special/common/PlainBullet.h"
#include "special/common/SpecialGunLayer.h"
#include "special/common/SpecialIconLayer.h"
#include "special/common/SpecialLoadingScene.h"
#include "special/movingtarget/MovingTargetScene.h"

namespace peach {

using MovingTargetBullet = PlainBullet<MovingTargetGamingDate>;
using MovingTargetGun = BaseGun;
using MovingTargetGunLayer = GunLayerOf<MovingTargetGamingDate, MovingTargetGun, MovingTargetBullet>;
using MovingTargetIconLayer = SpecialIconLayer;

/// The way into the shooting gallery.
class MovingTargetLoadingScene final
    : public LoadingSceneOf<MovingTargetGamingDate, MovingTargetMonsterLayer, MovingTargetIconLayer,
                            MovingTargetGunLayer, MovingTargetScene> {
public:
    static Scene* createScene();

private:
    // It fills `rowKinds`, which `loadTargets` walks through, and has no case in which it refuses.
    bool prepareGame() override;
    void loadTargets() override;
};

}  // namespace peach
