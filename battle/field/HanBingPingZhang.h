#pragma once

#include "battle/field/BaseAttackBarrier.h"

namespace peach {

/// The ice wall that a prop raises across the field. Its shards hurt the monsters near it when it breaks.
class HanBingPingZhang final : public BaseAttackBarrier {
public:
    HanBingPingZhang();

    void init() override;
    void hurt(int damage) override { loseHp(damage); }

private:
    void dead() override;

    Ref<Armature> body;
};

}  // namespace peach
