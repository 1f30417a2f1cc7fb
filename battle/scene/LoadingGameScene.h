#pragma once

#include "foundation/ui/BaseLoadingLayer.h"

namespace peach {

class GameIconLayer;
class GunLayer;
class MonsterLayer;

/// The loading screen before a battle. It registers the animations that the level needs and builds its scene.
class LoadingGameScene final : public BaseLoadingLayer {
public:
    static Scene* createScene();

private:
    void loading() override;

    Ref<MonsterLayer> monsterLayer;
    Ref<GameIconLayer> gameIconLayer;
    Ref<GunLayer> gunLayer;
};

}  // namespace peach
