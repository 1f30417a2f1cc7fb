#pragma once

#include "platform/core/Singleton.h"
#include "special/common/SpecialGamingDate.h"

namespace peach {

class WhackAMoleMonster;

/// The play state of whack-a-mole: shots are free, time is short, and a quick hit scores double.
class WhackAMoleGamingDate final : public SpecialGamingDate, public Singleton<WhackAMoleGamingDate> {
public:
    static constexpr int kLevel = special_level::kWhackAMole;

    /// How long a wave lasts: the first comes with the game, and the second with every purchase of time.
    static constexpr float kWaveSeconds = 30;

    WhackAMoleGamingDate();

    void clearField() override;

    std::vector<Ref<WhackAMoleMonster>> waitingMonsters;  ///< not due yet
    std::vector<Ref<WhackAMoleMonster>> fieldMonsters;    ///< up or burrowing
};

}  // namespace peach
