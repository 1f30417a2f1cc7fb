#pragma once

#include <algorithm>

#include "battle/shots/FruitShot.h"
#include "special/common/SpecialTarget.h"

namespace peach {

class SpecialGamingDate;

/// A mini-game's shot. It is lost above the field; what it can strike below that is the game's rule.
class SpecialBullet : public FruitShot {
public:
    explicit SpecialBullet(SpecialGamingDate& state) : game(state) {}

protected:
    /// Runs after each step within the field.
    virtual void findHit() = 0;

    bool touches(const Rect& box) const { return boundingBox.intersects(box); }
    bool touches(const SpecialTarget& target) const { return target.canBeHit() && touches(target.getHitBox()); }

    /// The first of the targets that the shot touches, or null.
    template <class Target>
    Target* findTouched(const std::vector<Ref<Target>>& targets) const {
        const auto found = std::ranges::find_if(targets, [this](const Target* target) { return touches(*target); });
        return found == targets.end() ? nullptr : found->get();
    }

    /// The usual hit: a heavy shot earns a bean, the shot ends, and the target is hurt.
    void strike(SpecialTarget& target);
    void earnBeanIfHeavy();
    void hurt(SpecialTarget& target);

    /// Hit or Miss: reports to the scene and lets `hit` end the shot.
    void setMoveState(Enum_BulletMoveState next);

    /// Ends the shot. One that flies on after a hit sets `moveState` back instead.
    virtual void hit();
    void showEffect();

private:
    void collisionDetection() final;

    SpecialGamingDate& game;
};

}  // namespace peach
