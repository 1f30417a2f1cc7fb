/*
 * Fixes the rules of a whack-a-mole game and empties its two mole lists together with the rest of
 * the field.
 */
#include "special/whackamole/WhackAMoleGamingDate.h"

#include "special/whackamole/WhackAMoleMonster.h"

namespace peach {

WhackAMoleGamingDate::WhackAMoleGamingDate()
    : SpecialGamingDate({.hudLayout = "FruitUI/whackAMole.json",
                         .baseScore = 5000,
                         .clock = 3000,
                         .targetScore = 1500,
                         .resultDelay = 0,
                         .shotEndSound = Sfx::RambutanHit,
                         .countsShots = false}) {}

void WhackAMoleGamingDate::clearField() {
    SpecialGamingDate::clearField();
    // Waiting moles must go too, or the next game's clock would release them.
    waitingMonsters.clear();
    fieldMonsters.clear();
}

}  // namespace peach
