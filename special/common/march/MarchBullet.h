#pragma once

#include "special/common/SpecialBullet.h"
#include "special/common/march/MarchGamingDate.h"

namespace peach {

/// A shot at a formation. A barrier stops it before it can meet a monster.
class MarchBullet : public SpecialBullet {
public:
    explicit MarchBullet(MarchGamingDate& state) : SpecialBullet(state), game(state) {}

protected:
    virtual void meetMonsters() = 0;

    MarchGamingDate& game;

private:
    void findHit() final;
};

}  // namespace peach
