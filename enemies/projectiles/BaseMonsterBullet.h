#pragma once

#include <string_view>

#include "battle/field/BaseNode.h"
#include "foundation/data/Monsters.h"

namespace peach {

/// What a monster shoots, throws or lets off. It goes its own way and outlives its caster.
class BaseMonsterBullet : public BaseNode {
public:
    /// Null for a kind that has no projectile.
    static BaseMonsterBullet* createMonsterBullet(Enum_MonsterName caster);

    /// Sets off from the caster's position.
    virtual void initBullet(Vec2 start) = 0;

    /// Whether it hides what lies in that box from the player's shots.
    virtual bool conceals(const Rect& /*box*/) const { return false; }

    void freeMemory() override;

protected:
    /// A projectile is drawn by a movement of its caster's animation.
    void createBody(Enum_MonsterName caster, std::string_view movement);

    Ref<Armature> body;
};

}  // namespace peach
