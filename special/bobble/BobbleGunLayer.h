#pragma once

#include "special/bobble/BobbleBullet.h"
#include "special/bobble/BobbleGamingDate.h"
#include "special/common/SpecialGunLayer.h"

namespace peach {

class BobbleFruit;

using BobbleGun = BaseGun;

/// The launcher of colour matching. It deals each new fruit a colour that can be of use, and a shot takes the colour
/// of the fruit that was loaded last.
class BobbleGunLayer final : public GunLayerOf<BobbleGamingDate, BobbleGun, BobbleBullet> {
public:
    using GunLayerOf::GunLayerOf;

    void init() override;
    void freeMemory() override;

    Enum_Color getLoadedColour() const { return loadedColour; }

private:
    Friut* createFruit() override;
    BobbleBullet* createBullet() override;
    Enum_Color dealColour() const;
    void setColor(const BobbleFruit& fruit);

    Enum_Color loadedColour = Enum_Color::Red0;
    bool isStocked = false;  ///< the first five fruits have been dealt
};

}  // namespace peach
