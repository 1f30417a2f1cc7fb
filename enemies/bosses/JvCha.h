#pragma once

#include "enemies/bosses/ThrownWeapon.h"

namespace peach {

class NiuMoWang;

/// The Bull King's pitchfork. It harms nothing itself: it sticks in the fence line and calls its owner after it.
class JvCha final : public ThrownWeapon {
public:
    JvCha();

    void setOwner(NiuMoWang* thrower);
    void heroSkill(Enum_HeroSkillName skill, int value) override;

private:
    void attackTimer() override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;

    Weak<NiuMoWang> owner;  ///< until he has been told of its fate, which he is once
};

}  // namespace peach
