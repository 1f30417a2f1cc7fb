#pragma once

#include "special/common/SpecialBullet.h"

namespace peach {

/// A shot that kills the first of the play state's `fieldMonsters` that it touches, and ends there.
template <class State>
class PlainBullet final : public SpecialBullet {
public:
    explicit PlainBullet(State& state) : SpecialBullet(state), game(state) {}

private:
    void findHit() override {
        if (SpecialTarget* target = findTouched(game.fieldMonsters)) strike(*target);
    }

    State& game;
};

}  // namespace peach
