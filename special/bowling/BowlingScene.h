#pragma once

#include "special/common/march/MarchScene.h"

namespace peach {

/// Bowling, in which every death counts towards the win.
class BowlingScene final : public MarchScene {
public:
    using MarchScene::MarchScene;

    void monsterDead() { subMonster(); }
};

}  // namespace peach
