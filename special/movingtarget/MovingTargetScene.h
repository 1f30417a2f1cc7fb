#pragma once

#include "special/common/ScoreScene.h"
#include "special/movingtarget/MovingTargetMonsterLayer.h"

namespace peach {

/// The shooting gallery, whose rows are on the move before the countdown has begun.
class MovingTargetScene final : public ScoreScene {
public:
    using ScoreScene::ScoreScene;

private:
    void startIntro() override {
        MovingTargetGamingDate::getInstance().getMonsterLayer<MovingTargetMonsterLayer>().startRefreshMonster();
        ScoreScene::startIntro();
    }
};

}  // namespace peach
