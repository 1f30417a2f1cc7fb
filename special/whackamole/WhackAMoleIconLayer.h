#pragma once

#include "special/common/SpecialIconLayer.h"
#include "special/whackamole/WhackAMoleGamingDate.h"

namespace peach {

/// The display of whack-a-mole, whose clock also lets out the moles that are due.
class WhackAMoleIconLayer final : public SpecialIconLayer {
public:
    explicit WhackAMoleIconLayer(WhackAMoleGamingDate& state) : SpecialIconLayer(state), game(state) {}

private:
    void onClockTick() override;

    WhackAMoleGamingDate& game;
};

}  // namespace peach
