#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

/// The show that starts a battle: the power that it costs swoops from the top bar into the start button and bursts.
class PowerFlight final : public BaseLayer {
public:
    explicit PowerFlight(Callback whenOver);

private:
    Armature* addPowerIcon(Vec2 position);
    void burst();

    Callback whenOver;
};

}  // namespace peach
