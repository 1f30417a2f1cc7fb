#pragma once

#include "foundation/data/Fruits.h"
#include "platform/nodes/Sprite.h"

namespace peach {

class Label;

/// The little plaque that tells how many shots of a fruit are left.
class AmmoBorder final : public Sprite {
public:
    AmmoBorder();

    void showAmmo(const S_FruitInfo& fruit);

private:
    Ref<Label> count;
    Ref<Sprite> infinity;
};

/// Peaches never run out.
constexpr bool isUnlimited(Enum_FruitName fruit) {
    return fruit == Enum_FruitName::Peach;
}

constexpr bool hasAmmo(const S_FruitInfo& fruit) {
    return isUnlimited(fruit.name) || fruit.count > 0;
}

}  // namespace peach
