#pragma once

#include "battle/launcher/Friut.h"
#include "special/common/Colours.h"

namespace peach {

/// A waiting fruit in a coloured ring.
class BobbleFruit final : public Friut {
public:
    /// Posted, with the fruit as its sender, when it is loaded.
    static constexpr std::string_view kLoadedNotice = "BobbleSetFruitColor";

    void setFruitColor(Enum_Color colour);
    Enum_Color getFruitColor() const { return fruitColour; }

    void setlocation(int slot) override;
    void nextLocation() override;

private:
    void announceIfLoaded();

    Enum_Color fruitColour = Enum_Color::Red0;
    Ref<Armature> ringAnimation;
};

}  // namespace peach
