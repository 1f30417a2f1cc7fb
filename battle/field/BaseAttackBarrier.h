#pragma once

#include "battle/field/BaseNode.h"
#include "battle/field/BoundingBox.h"

namespace peach {

enum class Enum_AttackBarrier { IceBarrier = 2 };

/// Something on the field that monsters stop at and attack: Tang Seng, or an ice wall.
class BaseAttackBarrier : public BaseNode {
public:
    enum class Kind { IceWall = 1, TangSeng = 2 };

    /// Null for a value that names no barrier.
    static BaseAttackBarrier* createAttackBarrier(Enum_AttackBarrier wanted);

    virtual void hurt(int damage) = 0;

    using Node::setPosition;
    void setPosition(float x, float y) override;

    Kind getKind() const { return kind; }
    float getHp() const { return hp; }
    float getMaxHp() const { return maxHp; }
    const Rect& getHitBox() const { return boundingBox.box; }

protected:
    BaseAttackBarrier(Kind ownKind, float fullHp, const Rect& boxOffset);

    /// It is no target from now on, and goes once its last animation has had its time.
    virtual void dead();

    bool isStanding() const { return hp > 0; }

    /// Takes the damage, and dies of the blow that takes the last point.
    void loseHp(int damage);

private:
    S_BoundingBox createBoundingBox(const Rect& offset) const { return S_BoundingBox::around(getPosition(), offset); }

    S_BoundingBox boundingBox;
    Kind kind;
    float hp;
    float maxHp;
};

}  // namespace peach
