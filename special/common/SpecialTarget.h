#pragma once

#include "battle/field/BaseNode.h"
#include "battle/field/BoundingBox.h"
#include "battle/shots/BulletEnums.h"
#include "enemies/MonsterEnums.h"
#include "foundation/data/Fruits.h"

namespace peach {

/// Whatever a mini-game's shots are aimed at: a monster or a stone. Its hit box and its depth follow its position.
class SpecialTarget : public BaseNode {
public:
    using Node::setPosition;
    void setPosition(float x, float y) override;

    virtual void setState(Enum_MonsterState next) { state = next; }
    Enum_MonsterState getState() const { return state; }

    /// A shot has struck it, in that direction.
    virtual void hurt(const S_FruitDate& fruit, Enum_BulletState kind, Vec2 direction) = 0;

    const Rect& getHitBox() const { return boundingBox.box; }
    bool canBeHit() const { return state != Enum_MonsterState::Dead && state != Enum_MonsterState::Inactive; }

protected:
    void createBoundingBox(const Rect& offset) { boundingBox = S_BoundingBox::around(getPosition(), offset); }

    Enum_MonsterState state{};
    Ref<Armature> animation;

private:
    S_BoundingBox boundingBox;
};

}  // namespace peach
