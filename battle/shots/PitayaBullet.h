#pragma once

#include <vector>

#include "battle/shots/BaseBullet.h"

namespace peach {

/// The pitaya. Its lightning jumps on from the monster that it hits to the nearest other, at half the attack.
class PitayaBullet final : public BaseBullet {
public:
    void initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) override;

private:
    void strike(BaseMonster& monster) override;
    void hit() override;

    void shock(BaseMonster& monster);
    void electricTarget(Vec2 from);
    BaseMonster* findNextLink(Vec2 from) const;
    bool conducts(const BaseMonster& monster) const;
    void drawBolt(Vec2 from, const BaseMonster& target);

    int chainMax = 0;  ///< monsters, the first included
    std::vector<Ref<BaseMonster>> struck;
};

}  // namespace peach
