#pragma once

#include "special/bowling/BowlingGamingDate.h"
#include "special/common/march/MarchLayer.h"

namespace peach {

/// The bowling lane, with the formation and the barriers of a chapter drawn by chance.
class BowlingMonsterLayer final : public MarchLayer {
public:
    explicit BowlingMonsterLayer(BowlingGamingDate& state) : MarchLayer(state), game(state) {}

    void init() override;

private:
    BowlingGamingDate& game;
};

}  // namespace peach
