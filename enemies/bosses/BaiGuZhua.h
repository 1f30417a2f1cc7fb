#pragma once

#include "enemies/bosses/ThrownWeapon.h"

namespace peach {

/// The Bone Demon's claw. It rakes every section of the fence that it lands on, and fades.
class BaiGuZhua final : public ThrownWeapon {
public:
    BaiGuZhua() : ThrownWeapon({.thrower = Enum_MonsterName::BaiGuJing, .movement = "skillEntity", .landingY = 244}) {}

    void setBuff(Enum_MonsterBuff buff) override;
    void heroSkill(Enum_HeroSkillName skill, int value) override;

private:
    void attackTimer() override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({80, 26}, -20); }
    int getDepthBonus() const override;
};

}  // namespace peach
