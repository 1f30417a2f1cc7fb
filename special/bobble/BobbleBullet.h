#pragma once

#include "special/common/Colours.h"
#include "special/common/march/MarchBullet.h"

namespace peach {

/// A shot in a coloured ring. It stops at the first monster, and is wasted unless their colours match.
class BobbleBullet final : public MarchBullet {
public:
    using MarchBullet::MarchBullet;

    /// Comes before `initBullet`, so that the fruit is drawn over the ring.
    void setColor(Enum_Color value);

private:
    void meetMonsters() override;
    void hit() override;

    Enum_Color colour = Enum_Color::Red0;
    Ref<Armature> ring;
};

}  // namespace peach
