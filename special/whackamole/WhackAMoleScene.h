#pragma once

#include "special/common/ScoreScene.h"
#include "special/whackamole/WhackAMoleMonsterLayer.h"

namespace peach {

/// Whack-a-mole, in which more time brings more moles.
class WhackAMoleScene final : public ScoreScene {
public:
    using ScoreScene::ScoreScene;

private:
    void buyCallBack(Enum_PayName offer) override {
        ScoreScene::buyCallBack(offer);
        WhackAMoleGamingDate::getInstance().getMonsterLayer<WhackAMoleMonsterLayer>().addMonster();
    }
};

}  // namespace peach
