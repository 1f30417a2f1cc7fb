#pragma once

#include "battle/shots/SplashBullet.h"

namespace peach {

/// The pineapple, a bomb that bursts into eight fragments.
class PineappleBullet final : public SplashBullet {
private:
    void hit() override;
};

}  // namespace peach
