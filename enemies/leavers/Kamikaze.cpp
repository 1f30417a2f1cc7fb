#include "enemies/leavers/Kamikaze.h"

namespace peach {

void Kamikaze::onFrameEvent(std::string_view event) {
    if (event == "attackEnd" && hasExploded) return fadeBody([this] { freeMemory(); });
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
