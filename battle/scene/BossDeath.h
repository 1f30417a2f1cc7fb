#pragma once

#include "foundation/ui/Callback.h"

namespace peach {

class BaseLayer;
class BaseMonster;

/// Stages the death of a boss: light bursts from it until the screen is white, and when that clears only its remains
/// are left. `then` follows after six seconds.
void playBossDeath(BaseLayer& scene, BaseMonster& boss, Callback then);

}  // namespace peach
