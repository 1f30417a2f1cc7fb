#pragma once

#include "special/common/SpecialBullet.h"
#include "special/sokoban/SokobanGamingDate.h"

namespace peach {

/// A shot that ends at the first stone it touches, and pushes that straight away from itself.
class SokobanBullet final : public SpecialBullet {
public:
    explicit SokobanBullet(SokobanGamingDate& state) : SpecialBullet(state), game(state) {}

private:
    void findHit() override;

    SokobanGamingDate& game;
};

}  // namespace peach
