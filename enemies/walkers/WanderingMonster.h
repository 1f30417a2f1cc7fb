#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// A monster that never makes for the fence: once in the field it strolls about in short legs, and attacks nothing.
class WanderingMonster : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

protected:
    /// The clock of the current leg, which each kind keeps under names of its own.
    struct LegClock {
        float& walked;  ///< seconds walked on the leg
        float& lasts;   ///< seconds the leg lasts
    };

    /// Called in the step that enters the field, just before it does.
    virtual void onArrival() = 0;
    virtual LegClock legClock() = 0;

private:
    void move() override;
    void chooseLeg();

    Vec2 heading;  ///< towards the goal of the current leg
};

}  // namespace peach
