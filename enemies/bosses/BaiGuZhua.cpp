/*
 * Lets a falling claw strike the fence on landing and then destroy itself through the same `kill`
 * that a fatal shot uses.
 */
#include "enemies/bosses/BaiGuZhua.h"

#include "battle/field/Field.h"

namespace peach {

void BaiGuZhua::attackTimer() {
    strikeFences(static_cast<int>(monsterDate.attack));
    kill(Enum_FruitName::Peach, DeathManner::Shot);
}

void BaiGuZhua::setBuff(Enum_MonsterBuff buff) {
    if (buff != Enum_MonsterBuff::Defence && buff != Enum_MonsterBuff::SpeedUp) ThrownWeapon::setBuff(buff);
}

void BaiGuZhua::heroSkill(Enum_HeroSkillName skill, int value) {
    // FireEye damage is taken here, without the base class; other skills go on to it.
    if (skill != Enum_HeroSkillName::FireEye) return ThrownWeapon::heroSkill(skill, value);
    if (loseHpRounded(value)) kill(Enum_FruitName::Peach, DeathManner::Shot);
}

void BaiGuZhua::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    perishSilently();
    body->run(fadeOut(1));
    // As long as the fade above, which needs the node until it ends.
    freeAfter(1);
}

/// Over the ghosts, too.
int BaiGuZhua::getDepthBonus() const {
    return field::kFenceDepth + 1;
}

}  // namespace peach
