/*
 * When the bomb has struck, launches a fragment from its position in each direction of the table,
 * in the bomb's own bullet state and with a quarter of its attack.
 */
#include "battle/shots/PineappleBullet.h"

#include <array>

#include "battle/launcher/GunLayer.h"
#include "battle/state/GamingDate.h"

namespace peach {
namespace {

/// The diagonal ones are the slower.
constexpr std::array<Aim, 8> kFragments{{
    {{0, 1}, 0},
    {{-0.5f, 0.5f}, -45},
    {{-1, 0}, -90},
    {{-0.5f, -0.5f}, -135},
    {{0, -1}, -180},
    {{0.5f, -0.5f}, 135},
    {{1, 0}, 90},
    {{0.5f, 0.5f}, 45},
}};

constexpr float kFragmentShare = 0.25f;

}  // namespace

void PineappleBullet::hit() {
    SplashBullet::hit();
    if (!hasStruck()) return;

    // A copy, so the bomb keeps its own attack; 40 gives 10.
    S_FruitDate fragment = fruitInfo.fruitDate;
    fragment.attack *= kFragmentShare;
    for (const Aim& aim : kFragments) {
        battle().gunLayer->launchLittlePineapple(bulletState, aim, fragment, getPosition());
    }
}

}  // namespace peach
