#pragma once

namespace peach {

class Scene;

/// The loading screen of the mini-game that is played on that level; null for any other level.
Scene* createMiniGameLoader(int level);

}  // namespace peach
