#include "battle/scene/ComboMeter.h"

namespace peach {
namespace {

constexpr float kWindowSeconds = 5;

}  // namespace

bool ComboMeter::hit() {
    const bool isInTime = comboClock >= 0;
    combo = isInTime ? combo + 1 : 1;
    comboClock = kWindowSeconds;
    return isInTime;
}

void ComboMeter::miss() {
    combo = 0;
    comboClock = 0;
}

bool ComboMeter::tick() {
    // Fifty ticks leave a rounding remainder, so the clock passes 0 without landing on it.
    comboClock -= kTickSeconds;
    return comboClock > 0;
}

}  // namespace peach
