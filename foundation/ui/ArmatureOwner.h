#pragma once

#include <optional>
#include <vector>

#include "platform/animation/Armature.h"

namespace peach {

/// Keeps track of the animations that a layer or a game object has put on the stage, under whatever parent, so that
/// they pause, resume and go with it.
class ArmatureOwner {
public:
    /// Adds the animation to `parent`, lists it here and returns it.
    Armature* addArmatureToParent(Armature* armature, Node* parent, std::optional<int> z = {},
                                  std::optional<int> tag = {});

    /// The same, at a position.
    Armature* addArmatureAt(Vec2 position, Armature* armature, Node* parent, std::optional<int> z = {},
                            std::optional<int> tag = {});

    /// Stops the animation and takes it off the stage and the list. Null is ignored.
    void removeArmatureFromParent(Armature* armature);

    /// The same, once the animation has been on for that long.
    void removeArmatureAfter(Armature* armature, float seconds);

protected:
    ~ArmatureOwner() = default;

    void pauseArmatures();
    void resumeArmatures();
    void freeArmatures();

    std::vector<Ref<Armature>> armatures;
};

}  // namespace peach
