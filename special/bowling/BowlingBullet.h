#pragma once

#include "special/common/march/MarchBullet.h"

namespace peach {

/// The bowling ball. It kills every monster that it touches and flies on, so the combo counts the kills of one shot.
class BowlingBullet final : public MarchBullet {
public:
    using MarchBullet::MarchBullet;

private:
    void meetMonsters() override;
    void pierce(SpecialTarget& monster);
    void hit() override;

    bool hasPierced = false;
};

}  // namespace peach
