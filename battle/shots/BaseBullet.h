#pragma once

#include "battle/shots/FruitShot.h"

namespace peach {

class BaseMonster;

/// A fruit shot of the battle. It ends at the first monster or obstacle that it touches, or above the field, and tells
/// the scene how it went. Each fruit changes that where it has a rule of its own.
class BaseBullet : public FruitShot {
public:
    /// The shot of the record's fruit, already flying; null for a fruit that the launcher can't hold.
    static BaseBullet* createBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind);

    void initBullet(const S_FruitInfo& fruit, const Aim& aim, Enum_BulletState kind) override;

protected:
    void collisionDetection() override;

    /// The shot has touched a monster; this is where a fruit's own rule acts.
    virtual void strike(BaseMonster& monster);

    /// Tells the scene the outcome, and lets `hit` act on it.
    virtual void setMoveState(Enum_BulletMoveState outcome);

    /// The end of the flight.
    virtual void hit();

    /// Whether an end without a hit breaks the combo.
    virtual bool countsAsMiss() const { return true; }

    /// Whether a hit fills the launcher's burst meter.
    virtual bool earnsBean() const { return isHeavy() && !isAngryShot; }

    /// Whether the shot would hurt the monster if it reached it.
    virtual bool canHit(const BaseMonster& monster) const;

    /// Takes the shot out of play and has the scene draw its impact.
    void endFlight(std::string_view fading, float seconds);

    void showImpact() const;
    void hurt(BaseMonster& monster) const;
    bool hasStruck() const { return moveState == Enum_BulletMoveState::Hit; }

    /// Up there a shot can still hit a monster's head, but it neither explodes nor sparks.
    bool isAboveField() const;

private:
    std::string_view getGlow() const override;
    bool isPineapple() const { return fruitInfo.name == Enum_FruitName::Pineapple; }
    bool touchesBarrier() const;
    BaseMonster* findTouchedMonster() const;

    bool isAngryShot = false;
};

}  // namespace peach
