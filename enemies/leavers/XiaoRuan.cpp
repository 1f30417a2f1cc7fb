#include "enemies/leavers/XiaoRuan.h"

#include "foundation/sound/SoundManager.h"

namespace peach {

void XiaoRuan::dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) {
    // It stays on the field's list until its splits are there, or the level could be won in between.
    burst();
    fadeBody([this] {
        leaveBehind(Enum_MonsterName::XiaoXiaoRuan);
        leaveUnreported();
        freeMemory();
    });
}

void XiaoRuan::bossDead() {
    setDying(true);
    burst();
    leaveUnreported();
    fadeBody([this] { freeMemory(); });
}

void XiaoRuan::burst() {
    playSound(Sfx::SlimeBurst);
    setState(Enum_MonsterState::Inactive);
    body->stopAllActions();
    halt("dead");
}

}  // namespace peach
