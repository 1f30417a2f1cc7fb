#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

/// The popup that says, in ten lines, what the game is.
class AboutLayer final : public BaseLayer {
public:
    void init() override;

private:
    void returnEnvet() { removeFromParent(); }
};

}  // namespace peach
