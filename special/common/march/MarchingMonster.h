#pragma once

#include <string_view>

#include "special/common/SpecialMonster.h"

namespace peach {

class Barrier;
class MarchGamingDate;

/// A monster of a formation. It comes down unseen, appears at the top of the field, steps around barriers, and batters
/// the fence until it can walk through, which loses the player the game.
class MarchingMonster : public SpecialMonster {
public:
    explicit MarchingMonster(MarchGamingDate& state) : game(state) {}

    /// It waits, hidden, for the countdown to end. A formation starts above the field.
    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;

    /// Its step in the next tick, if nothing turns it.
    Vec2 getStep() const;

protected:
    /// It comes into view, and within reach.
    virtual void enterField();
    void leaveField();

    /// Chooses the way on, after a step on the field that has not ended at a side wall.
    virtual void steer() { checkBarrier(); }

    /// It slides along a barrier in its way, and walks down when it is clear.
    void checkBarrier();
    const Barrier* findBarrier() const;
    void turnRound();

    virtual void onFrameEvent(std::string_view event);
    void damageFence();

    Enum_MonsterAi walkDirection = Enum_MonsterAi::Down;

private:
    void move() final;
    void walkDown();
    void walkSideways();

    void attackTimer();
    bool touchesFence() const;

    MarchGamingDate& game;
    bool onField = false;
};

/// How long a monster, and whatever it wears, takes to appear.
inline constexpr float kAppearSeconds = 1;

}  // namespace peach
