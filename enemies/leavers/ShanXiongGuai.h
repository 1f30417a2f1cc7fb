#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The bear. It walks like any monster and leaves its shield behind when it dies.
class ShanXiongGuai final : public BaseMonster {
private:
    void dead(Enum_FruitName fruit, DeathManner manner) override {
        leaveBehind(Enum_MonsterName::DunPai);
        BaseMonster::dead(fruit, manner);
    }

    void setBoundingBox() override { fitBoundingBox({80, 60}); }
};

}  // namespace peach
