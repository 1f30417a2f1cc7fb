#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// A monster that never makes for the fence: once in the field it strolls about in short legs, and attacks nothing.
class WanderingMonster : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

protected:
    /// Called in the step that enters the field, just before it does.
    virtual void onArrival() = 0;

private:
    void move() override;
    void chooseLeg();

    Vec2 heading;
    float legTime = 0;
    float legDuration = 0;
};

}  // namespace peach
