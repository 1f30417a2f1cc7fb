#pragma once

#include "battle/shots/BaseBullet.h"

namespace peach {

/// A fragment of a pineapple. It ends at the edges of the field instead of bouncing, earns no bean and is never a miss.
class LittlePineappleBullet final : public BaseBullet {
public:
    void initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) override;

private:
    void collisionDetection() override;
    bool countsAsMiss() const override { return false; }
    bool earnsBean() const override { return false; }
};

}  // namespace peach
