#pragma once

#include "foundation/data/SpecialLevels.h"
#include "special/common/SpecialMonsterLayer.h"
#include "special/whackamole/WhackAMoleGamingDate.h"

namespace peach {

/// The moles' meadow. It has them ready a wave at a time; the clock lets them out.
class WhackAMoleMonsterLayer final : public SpecialMonsterLayer {
public:
    explicit WhackAMoleMonsterLayer(WhackAMoleGamingDate& state) : SpecialMonsterLayer(state), game(state) {}

    void init() override;

    /// Adds the second wave, which is every mole that is due after the first.
    void addMonster();

private:
    void addMole(const S_WhackAMole& times);

    WhackAMoleGamingDate& game;
    std::vector<S_WhackAMole> moles;
};

}  // namespace peach
