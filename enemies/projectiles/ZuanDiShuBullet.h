#pragma once

#include "enemies/projectiles/BaseMonsterBullet.h"

namespace peach {

/// The clod that the burrowing rat throws over everything at the launcher, to spatter it with mud.
class ZuanDiShuBullet final : public BaseMonsterBullet {
public:
    void initBullet(Vec2 start) override;

private:
    void hitTarget();
};

}  // namespace peach
