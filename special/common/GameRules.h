#pragma once

#include <string_view>

#include "battle/scene/Lands.h"
#include "foundation/sound/Sounds.h"

namespace peach {

/// The numbers in which the five mini-games differ. A game has no counter, clock or target that it leaves at 0.
struct GameRules {
    std::string_view hudLayout;
    Land hudLand = Land::Orchard;
    int baseScore = 0;

    int fruitNum = 0;     ///< shots
    int monsterNum = 0;   ///< kills that win
    int clock = 0;        ///< hundredths of a second
    int targetScore = 0;  ///< points that win

    float resultDelay = 1.5f;
    Sfx shotEndSound = Sfx::PeachHit;
    bool countsShots = true;
    bool hitsMakeCombo = true;
    bool dragStartsCharge = true;  ///< for a finger that came down while the launcher was reloading
    bool pauseButtonClicks = true;
};

}  // namespace peach
