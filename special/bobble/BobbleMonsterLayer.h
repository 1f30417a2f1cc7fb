#pragma once

#include "special/bobble/BobbleGamingDate.h"
#include "special/common/march/MarchLayer.h"

namespace peach {

/// The field of colour matching, with the formation and the barriers of a chapter drawn by chance.
class BobbleMonsterLayer final : public MarchLayer {
public:
    explicit BobbleMonsterLayer(BobbleGamingDate& state) : MarchLayer(state), game(state) {}

    void init() override;

private:
    BobbleGamingDate& game;
};

}  // namespace peach
