#pragma once

#include "battle/field/BoundingBox.h"
#include "enemies/projectiles/BaseMonsterBullet.h"

namespace peach {

/// The weasel's cloud. It drifts over the field, and shots pass through the monsters that are wholly inside it.
class HuangShuLangBullet final : public BaseMonsterBullet {
public:
    void initBullet(Vec2 start) override;
    bool conceals(const Rect& box) const override { return boundingBox.box.contains(box); }
    void freeMemory() override;

    using Node::setPosition;
    void setPosition(float x, float y) override;

private:
    void move();
    void disperse();

    Vec2 target;
    Vec2 direction;
    S_BoundingBox boundingBox;
};

}  // namespace peach
