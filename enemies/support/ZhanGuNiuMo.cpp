/*
 * Keeps a battle-wide count of beating drums, giving the defence buff when a drum starts and
 * taking it off when the last one stops.
 */
#include "enemies/support/ZhanGuNiuMo.h"

#include "battle/state/GamingDate.h"
#include "foundation/sound/SoundManager.h"

namespace peach {

void ZhanGuNiuMo::releaseSkill(bool start) {
    playSound(Sfx::WarDrum);
    // A freeze followed by death asks for two stops; the second finds the drum silent and leaves
    // the shared count alone.
    if (std::exchange(isDrumming, start) == start) return;

    battle().warDrumCount += start ? 1 : -1;
    if (!start && battle().warDrumCount > 0) return;
    for (BaseMonster* monster : battle().fieldMonsters) {
        if (monster == this || monster->getKind() == Enum_MonsterName::DunPai) continue;
        monster->setBuff(start ? Enum_MonsterBuff::Defence : Enum_MonsterBuff::RemoveDefence);
    }
}

void ZhanGuNiuMo::setBuff(Enum_MonsterBuff buff) {
    if (buff == Enum_MonsterBuff::Frozen) releaseSkill(false);
    WanderingMonster::setBuff(buff);
}

void ZhanGuNiuMo::dead(Enum_FruitName fruit, DeathManner manner) {
    releaseSkill(false);
    WanderingMonster::dead(fruit, manner);
}

}  // namespace peach
