#pragma once

#include <string>

#include "foundation/sound/Sounds.h"

namespace peach {

/// The three lands of the journey.
enum class Land { Orchard = 1, BlossomValley, FlameMountain };

/// The land whose scenery and music a level's battle has.
Land landOf(int level);

/// The land that a level's banner names. The name changes a few levels ahead of the scenery.
Land namedLandOf(int level);

/// A land for a timed game, by chance.
Land drawLand();

std::string backgroundOf(Land land);
MUSIC_NAME musicOf(Land land);

}  // namespace peach
