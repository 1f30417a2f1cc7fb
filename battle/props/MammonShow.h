#pragma once

#include <vector>

#include "foundation/ui/ArmatureOwner.h"
#include "foundation/ui/Callback.h"
#include "foundation/ui/ShieldLayer.h"

namespace peach {

/// The god of wealth's eight seconds: he appears over the darkened field in a blaze of light, and it rains coins.
class MammonShow final : public ShieldLayer {
public:
    /// The animations are listed with `scene`, and pause with it. The show removes itself before it calls `onEnd`.
    MammonShow(ArmatureOwner& scene, Callback onEnd);

private:
    Armature* add(Armature* animation, Node* parent, Vec2 at = {}, int z = 0);
    Armature* fadeInAt(Vec2 at, std::string_view movement, float seconds, int z);

    void lightUp();
    void appear();
    void rainCoins();
    void close();

    ArmatureOwner& owner;
    Callback endCallback;
    std::vector<Ref<Armature>> mammonAnimations;
    Armature* stage;  ///< the parent of all the others
};

}  // namespace peach
