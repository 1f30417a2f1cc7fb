/*
 * Reports a thrown pitchfork's fate to the boss who threw it: landed, so that he charges, or
 * destroyed on the way, so that he reels.
 */
#include "enemies/bosses/JvCha.h"

#include "battle/field/Field.h"
#include "enemies/bosses/NiuMoWang.h"

namespace peach {

JvCha::JvCha()
    : ThrownWeapon({.thrower = Enum_MonsterName::NiuMoWang,
                    .movement = "jvCha_1",
                    .landingY = field::kFenceLine,
                    .heavyShotFactor = 1.5f}) {}

void JvCha::setOwner(NiuMoWang* thrower) {
    owner = thrower;
}

void JvCha::attackTimer() {
    // Out of Walk, `move` does nothing more, so it can't land twice.
    state = Enum_MonsterState::Inactive;
    body->play("jvCha_2");
    if (NiuMoWang* king = std::exchange(owner, nullptr)) {
        king->hitFance(true);
        king->notePitchfork(this);
    }
}

void JvCha::heroSkill(Enum_HeroSkillName skill, int value) {
    if (skill != Enum_HeroSkillName::Repel) ThrownWeapon::heroSkill(skill, value);
}

void JvCha::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    perish();
    // Null once it has landed, so that breaking it later doesn't make him reel.
    if (NiuMoWang* king = std::exchange(owner, nullptr)) king->hitFance(false);
    freeMemory();
}

}  // namespace peach
