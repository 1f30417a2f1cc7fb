#include "enemies/leavers/Kamikaze.h"

namespace peach {

void Kamikaze::onFrameEvent(std::string_view event) {
    // Its blow was its end. An ice wall that the blow bursts may make it flinch first, and the flinch ends it instead.
    if ((event == "attackEnd" || event == "hurtEnd") && hasExploded) return fadeBody([this] { freeMemory(); });
    if (event != "attack" || isDying()) return BaseMonster::onFrameEvent(event);

    if (exit == Exit::BeforeBlow) leaveField();
    BaseMonster::onFrameEvent(event);

    // The blow may have burst an ice wall, and the wall killed it first.
    if (isDying()) return;
    hasExploded = true;
    setDying(true);
    leaveUnreported();
}

}  // namespace peach
