#pragma once

#include "foundation/data/PayName.h"
#include "foundation/data/Props.h"
#include "foundation/sound/Sounds.h"
#include "platform/core/Geometry.h"

namespace peach {

/// The props that can be bought on the spot when their stock is empty. The mammon has an offer of its own.
inline constexpr auto kSoldProps = enumRange(Enum_PropsName::SkyFire, Enum_PropsName::MonkeyAngry);

constexpr bool isSoldInBattle(Enum_PropsName prop) {
    return isBattleProp(prop) && prop != Enum_PropsName::Mammon;
}

struct PropPrice {
    Enum_PropsName currency;  ///< copper or gold
    int amount;

    /// What is offered to a player who cannot pay it.
    Enum_PayName getRemedy() const {
        return currency == Enum_PropsName::Copper ? Enum_PayName::GoldGiftPack : Enum_PayName::LuxuryPack;
    }
};

PropPrice priceOf(Enum_PropsName prop);
Sfx soundOf(Enum_PropsName prop);

/// Whether the prop acts when it is let go there.
bool isInDropZone(Enum_PropsName prop, Vec2 point);

}  // namespace peach
