#include "special/MiniGames.h"

namespace peach {

Scene* createMiniGameLoader(int level) {
    switch (level) {
        default: return nullptr;
    }
}

}  // namespace peach
