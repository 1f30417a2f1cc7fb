#pragma once

#include "special/common/Colours.h"
#include "special/common/march/MarchingMonster.h"

namespace peach {

/// A monster in a coloured ring. Three kinds have ways of their own: the war-drum bull patrols the top of the field,
/// the drill wind patrols its middle, and the slime blows itself up on the fence.
class BobbleMonster final : public MarchingMonster {
public:
    BobbleMonster(MarchGamingDate& state, Enum_Color ringColour) : MarchingMonster(state), colour(ringColour) {}

    void initMonster(const S_CustomMoster& record) override;
    void setState(Enum_MonsterState next) override;

    Enum_Color getColour() const { return colour; }

private:
    void setBuff(Enum_MonsterBuff buff);
    void enterField() override;
    void steer() override;
    bool isOnPatrol() const;
    void onFrameEvent(std::string_view event) override;
    void dropOut();
    void explode();
    void dead() override;

    Enum_Color colour;
    Ref<Armature> ring;
};

/// In colour matching every monster has one.
inline Enum_Color colourOf(const MarchingMonster& monster) {
    return static_cast<const BobbleMonster&>(monster).getColour();
}

}  // namespace peach
