/*
 * Turns a campaign level or a timed wave into a factor on a monster's hp.
 */
#include "enemies/MonsterRules.h"

#include <algorithm>

namespace peach {
namespace {

constexpr float kGrowth = 0.045f;
constexpr Enum_MonsterName kLastEarlyKind = Enum_MonsterName::XiaoRuan;
constexpr int kLastGrowthOfEarlyKinds = 45;

}  // namespace

float campaignHpFactor(Enum_MonsterName kind, int level) {
    if (isBoss(kind)) return 1;
    if (kind <= kLastEarlyKind) level = std::min(level, kLastGrowthOfEarlyKinds);
    // The growth is squared: level 20 gives 0.9, so a factor of 1.81, and the cap of 45 gives
    // about 5.1.
    const double growth = kGrowth * static_cast<float>(level);
    return static_cast<float>(1 + growth * growth);
}

float timedHpFactor(int waveLevel, int waveStep) {
    return static_cast<float>(waveLevel) + kGrowth * static_cast<float>(waveStep - 1);
}

}  // namespace peach
