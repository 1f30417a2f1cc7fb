#pragma once

#include "battle/shots/BaseBullet.h"

namespace peach {

/// The peach: one hit on one monster.
class PeachBullet final : public BaseBullet {};

/// The pear. It flies like the peach; the chill is how a monster takes it.
class PearBullet final : public BaseBullet {};

}  // namespace peach
