/*
 * Ties the shared loading scene to whack-a-mole by naming its state, layers and scene as template
 * arguments. The gun is the plain BaseGun and the bullet a PlainBullet, both bound to the same
 * state type through the gun layer.
 */
#pragma once

#include "special/common/PlainBullet.h"
#include "special/common/SpecialGunLayer.h"
#include "special/common/SpecialLoadingScene.h"
#include "special/whackamole/WhackAMoleIconLayer.h"
#include "special/whackamole/WhackAMoleMonster.h"
#include "special/whackamole/WhackAMoleScene.h"

namespace peach {

using WhackAMoleBullet = PlainBullet<WhackAMoleGamingDate>;
using WhackAMoleGun = BaseGun;
using WhackAMoleGunLayer = GunLayerOf<WhackAMoleGamingDate, WhackAMoleGun, WhackAMoleBullet>;

/// The way into whack-a-mole.
class WhackAMoleLoadingScene final : public LoadingSceneOf<WhackAMoleGamingDate, WhackAMoleMonsterLayer,
                                                           WhackAMoleIconLayer, WhackAMoleGunLayer, WhackAMoleScene> {
public:
    static Scene* createScene();

private:
    void loadTargets() override;
};

}  // namespace peach
