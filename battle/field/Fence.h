#pragma once

#include <array>
#include <string_view>

#include "battle/field/BoundingBox.h"
#include "platform/nodes/Sprite.h"

namespace peach {

class ParticleSystem;

/// One of the four sections of the fence. It shows its damage, and mends itself slowly once the player has earned that.
class Fence final : public Sprite {
public:
    /// Posted, with the section as its sender, when it breaks.
    static constexpr std::string_view kBrokenNotice = "fenceDead";

    /// Builds the section in its place. Iron and the player's fence bonus add to `baseHp`.
    void initInfo(int column, int baseHp, bool iron);

    void injured(int damage);
    void cure(int amount);

    int getIndex() const { return index; }
    int getHp() const { return hp; }
    int getMaxHp() const { return maxHp; }
    const Rect& getHitBox() const { return boundingBox.box; }

private:
    enum class Look { Intact = 1, Struck = 2 };

    S_BoundingBox createBoundingBox(const Rect& offset) const { return S_BoundingBox::around(getPosition(), offset); }
    void changeHp(int delta);
    void showLook(Look look);
    void automaticRecovery();

    bool isIron = false;
    S_BoundingBox boundingBox;
    int index = 0;
    int stage = 1;
    int hp = 0;
    int maxHp = 0;
    std::array<Ref<ParticleSystem>, 2> recoveryEffects;
};

}  // namespace peach
