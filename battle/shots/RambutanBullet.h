#pragma once

#include <vector>

#include "battle/shots/BaseBullet.h"

namespace peach {

/// The rambutan. It pierces every monster in its path, and loses a fifth of its first attack at each.
class RambutanBullet final : public BaseBullet {
public:
    void initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) override;

private:
    bool canHit(const BaseMonster& monster) const override;
    void strike(BaseMonster& monster) override;
    void setMoveState(Enum_BulletMoveState outcome) override;
    void hit() override;
    bool countsAsMiss() const override { return !hasHit; }
    bool earnsBean() const override { return bulletState == Enum_BulletState::Storage && !hasHit; }

    bool hasHit = false;
    std::vector<Ref<BaseMonster>> struck;
    float decay = 0;
    float minAttack = 0;
};

}  // namespace peach
