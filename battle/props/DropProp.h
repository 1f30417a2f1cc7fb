#pragma once

#include "battle/field/BaseNode.h"
#include "foundation/data/Props.h"
#include "platform/scene/Touch.h"

namespace peach {

class Button;
class Widget;

/// Something that a monster or a chest has let fall. It jumps out, lands, credits itself to the player and flies to
/// the heads-up display; a chest opens where it lies.
class DropProp final : public BaseNode {
public:
    void initInfo(Enum_PropsName what, Vec2 position, bool savesProfile);
    void freeMemory() override;

private:
    enum class Look { None, Animation, Picture };

    void addPicture();
    void jumpOut();
    void land();
    void getProp(Widget& sender, TouchPhase phase);
    void pickProp();
    void credit() const;
    Action depart();

    void rollChest();
    void showAmount(int amount);

    Enum_PropsName kind = Enum_PropsName::None;
    Look look = Look::None;
    bool saveOnFree = false;
    Armature* picture = nullptr;  ///< of coins, gold and chests
    Button* touchTarget = nullptr;
};

}  // namespace peach
