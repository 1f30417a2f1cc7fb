#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// A monster whose one blow is its own explosion. That is no kill, and earns the player nothing.
class Kamikaze : public BaseMonster {
private:
    void onFrameEvent(std::string_view event) override;

    bool hasExploded = false;
};

}  // namespace peach
