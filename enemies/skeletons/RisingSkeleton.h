#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// A skeleton that collapses into a pile of bones at its first death, and gets up stronger unless the pile is smashed
/// in time. While it is a pile, its stats, its kind and its drops are those of the pile.
class RisingSkeleton : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;
    void hurt(const S_FruitDate& fruit, Enum_BulletState shot, Vec2 direction) override;
    void hurt(Enum_PropsName prop) override;
    void bossDead() override;

protected:
    explicit RisingSkeleton(Enum_MonsterName pile);

    bool isPile() const { return form == Form::Pile; }
    virtual DeathManner chooseLastDeath() const { return DeathManner::Shot; }

private:
    enum class Form { Living, Pile };

    void dead(Enum_FruitName fruit, DeathManner manner) override;
    float getCureLimit() const override { return isPile() ? boneDate.hp : baseMonsterDate.hp; }
    void setBoundingBox() override { fitBoundingBox({32, 20}); }

    void collapse();
    void settleTimer();
    void resurrectionTimer();
    void crumble();

    S_MonsterDate boneDate;
    Form form = Form::Living;
    int lives = 1;
};

}  // namespace peach
