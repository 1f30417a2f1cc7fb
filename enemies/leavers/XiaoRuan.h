#pragma once

#include "enemies/leavers/Kamikaze.h"

namespace peach {

/// The blob. Killed before it explodes, it splits into three small ones; only those count as kills.
class XiaoRuan final : public Kamikaze {
public:
    XiaoRuan() : Kamikaze(Exit::AfterBlow) {}

    void bossDead() override;

private:
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({32, 28}); }

    void burst();
};

}  // namespace peach
