#pragma once

#include "special/common/Colours.h"
#include "special/common/march/MarchScene.h"

namespace peach {

/// Colour matching, which also keeps count of the colours that are left.
class BobbleScene final : public MarchScene {
public:
    using MarchScene::MarchScene;

    void monsterDead(Enum_Color colour);
};

}  // namespace peach
