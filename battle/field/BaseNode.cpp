/*
 * Applies pausing, resuming and release to the owned animations first, then to the node; removal
 * comes last because it may end the object's life.
 */
#include "battle/field/BaseNode.h"

namespace peach {

void BaseNode::pauseGame() {
    pauseArmatures();
    pause();
}

void BaseNode::resumeGame() {
    resumeArmatures();
    resume();
}

void BaseNode::freeMemory() {
    freeArmatures();
    removeFromParent();
}

void BaseNode::freeAfter(float seconds) {
    run(after(seconds, [this] { freeMemory(); }));
}

}  // namespace peach
