/*
 * Sends hits to shrugOffHit instead of the base's hurt state, and talks on attacking.
 */
#include "enemies/walkers/ZhuTouGuai.h"

namespace peach {

void ZhuTouGuai::setState(Enum_MonsterState next) {
    if (next == Enum_MonsterState::Hurt) return shrugOffHit();
    BaseMonster::setState(next);
    if (next == Enum_MonsterState::Attack) talk(Enum_MonsterTalk::Skill, kOften);
}

}  // namespace peach
