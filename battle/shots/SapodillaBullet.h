#pragma once

#include "battle/shots/SplashBullet.h"

namespace peach {

/// The sapodilla, a bomb.
class SapodillaBullet final : public SplashBullet {
private:
    void hit() override;
};

}  // namespace peach
