#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// A monster whose one blow is its own explosion. That is no kill, and earns the player nothing.
class Kamikaze : public BaseMonster {
protected:
    /// When it leaves the field's list: after its blow, so that an ice wall which the blow bursts still catches it, or
    /// before, so that nothing can.
    enum class Exit { AfterBlow, BeforeBlow };

    explicit Kamikaze(Exit ownExit) : exit(ownExit) {}

private:
    void onFrameEvent(std::string_view event) override;

    Exit exit;
    bool hasExploded = false;
};

}  // namespace peach
