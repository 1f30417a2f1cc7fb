#pragma once

#include "battle/popups/BasePauseLayer.h"

namespace peach {

class ImageView;

/// The pause panel of a mini-game, which reminds the player of its rules.
class SpecialPauseLayer final : public BasePauseLayer {
public:
    void init() override;
    void initInfo(int level);

private:
    void resumeLevel() override;
    void freeLevel() override;
    Scene* createRestartScene() const override;
    Scene* createMenuScene() const override;

    ImageView* pauseInfo = nullptr;
};

}  // namespace peach
