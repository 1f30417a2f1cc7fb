#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The burrowing rat. He never makes for the fence: he pops up anywhere, throws mud at the launcher and digs in again.
/// A hit sends him underground at once.
class ZuanDiShu final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;
    void setBuff(Enum_MonsterBuff buff) override;

private:
    void move() override;
    void onFrameEvent(std::string_view event) override;
    void dead(Enum_FruitName fruit, DeathManner manner) override;
    void setBoundingBox() override { fitBoundingBox({32, 28}); }

    void burrow();
    void appear();
    void attack();
    void moveToFreeSpot();
};

}  // namespace peach
