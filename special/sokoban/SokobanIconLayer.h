#pragma once

#include "special/common/SpecialIconLayer.h"
#include "special/sokoban/SokobanGamingDate.h"

namespace peach {

class Button;

/// The display of push-box, which adds the button that takes back the last push.
class SokobanIconLayer final : public SpecialIconLayer {
public:
    explicit SokobanIconLayer(SokobanGamingDate& state) : SpecialIconLayer(state), game(state) {}

    void init() override;
    void offerBackStep(bool on);

private:
    void touBackStep();

    SokobanGamingDate& game;
    Button* backStepButton = nullptr;
};

}  // namespace peach
