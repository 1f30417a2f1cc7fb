#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The bear's shield. It stands where it fell and takes exactly three hits, however hard. It does not keep the player
/// from winning.
class DunPai final : public BaseMonster {
public:
    void initMonster(const S_CustomMoster& record) override;
    void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) override;
    void hurt(Enum_PropsName prop) override;

    /// No state has a movement: those in its animation are the bear's.
    void setState(Enum_MonsterState next) override { state = next; }

private:
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({42, 20}); }
};

}  // namespace peach
