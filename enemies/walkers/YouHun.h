#pragma once

#include "battle/field/Field.h"
#include "enemies/BaseMonster.h"

namespace peach {

/// The ghost. It floats over everything, the fence included, and only heavy shots can hit it.
class YouHun final : public BaseMonster {
private:
    void move() override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({32, 20}); }
    int getDepthBonus() const override { return field::kFenceDepth; }
};

}  // namespace peach
