/*
 * Ends the flight of a bomb that has struck with a one-second blast.
 */
#include "battle/shots/SapodillaBullet.h"

namespace peach {
namespace {

constexpr float kBlastSeconds = 1;

}  // namespace

void SapodillaBullet::hit() {
    if (!hasStruck()) return SplashBullet::hit();
    endFlight("storageDisappear_1", kBlastSeconds);
}

}  // namespace peach
