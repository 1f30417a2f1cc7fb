#include "enemies/leavers/Kamikaze.h"

namespace peach {

void Kamikaze::onFrameEvent(std::string_view event) {
    if (event == "attackEnd" && hasExploded) return fadeBody([this] { freeMemory(); });
    BaseMonster::onFrameEvent(event);

    // The blow may have burst an ice wall, and the wall killed it first.
    if (event != "attack" || isDying()) return;
    hasExploded = true;
    setDying(true);
    leaveUnreported();
}

}  // namespace peach
