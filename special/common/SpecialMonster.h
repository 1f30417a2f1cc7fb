#pragma once

#include "foundation/data/Levels.h"
#include "foundation/data/Monsters.h"
#include "special/common/SpecialTarget.h"

namespace peach {

/// A monster of a mini-game. It has the looks and the size of its kind, none of its skills, and dies of one hit.
class SpecialMonster : public SpecialTarget {
public:
    /// Gives it its kind's stats and animation, and stands it on the record's cell.
    virtual void initMonster(const S_CustomMoster& record);

    /// Walk starts `move`; Idle and Stand stop it. Any other state is only stored.
    void setState(Enum_MonsterState next) override;

    void hurt(const S_FruitDate& fruit, Enum_BulletState kind, Vec2 direction) final;

    Enum_MonsterName getKind() const { return stats.name; }
    float getHalfWidth() const { return halfWidth; }

    /// Registers the animation of a kind.
    static void loadKind(Enum_MonsterName kind);

protected:
    /// One tick of its walk.
    virtual void move() = 0;
    virtual void dead() = 0;

    /// How much narrower and lower than its kind's cells the hit box is.
    virtual Size getBoxInset() const;
    static constexpr Size kSquatBoxInset{32, 28};

    void stopMoving() { unschedule(&SpecialMonster::move); }

    // The two ways to die. Either takes a second, after which the monster is gone.

    /// It spins off along the line of the shot.
    void knockAway();
    void collapse();

    /// The end of `collapse`: it lingers, and fades.
    void fadeAway();

    S_MonsterDate stats;
    int row = 0;
    int col = 0;
    float halfWidth = 0;

private:
    void setBoundingBox();
    void fall();

    Vec2 hitDirection;
};

}  // namespace peach
