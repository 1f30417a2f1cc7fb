#pragma once

#include "battle/field/Barrier.h"
#include "enemies/MonsterEnums.h"

namespace peach {

/// A whirlwind that a boss raises for a few seconds. It swallows the shots that touch it, and lets monsters through.
class Tornado final : public Barrier {
public:
    enum class Type {
        Roaming = 1,   ///< the Bone Demon's single one, which drifts
        Standing = 2,  ///< one of her three, which keep clear of her
        Fiery = 3,     ///< one of Red Boy's, which drifts from wherever its caller puts it
    };

    /// Raises on `layer` the tornadoes of a boss's skill: one roaming for pattern 2, three standing for 3, and three
    /// fiery ones for any other.
    static void raise(Node& layer, Vec2 caster, int pattern);

    /// The record's row and column are the caster's y and x in pixels.
    void initInfo(const S_CustomBarrier& record, Type type);

    using Node::setPosition;
    void setPosition(float x, float y) override;
    void freeMemory() override;

private:
    void move();

    static constexpr float moveSpeed = 30;

    Armature* body = nullptr;
    Enum_MonsterAi direction = Enum_MonsterAi::Left;
};

}  // namespace peach
