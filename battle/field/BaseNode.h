#pragma once

#include "foundation/ui/ArmatureOwner.h"
#include "platform/scene/Node.h"

namespace peach {

/// Anything that lives on a battlefield. It keeps track of its animations, wherever it has attached them, and takes
/// them along when it goes.
class BaseNode : public Node, public ArmatureOwner {
public:
    /// Holds and releases the object together with its animations.
    virtual void pauseGame();
    virtual void resumeGame();

    /// Ends its life on the field. Doing so again changes nothing.
    virtual void freeMemory();
    void freeAfter(float seconds);
};

}  // namespace peach
