#pragma once

#include "enemies/leavers/Kamikaze.h"

namespace peach {

/// One of the three splits of a blob. No hit staggers it, and it has left the field before its blow lands.
class XiaoXiaoRuan final : public Kamikaze {
public:
    XiaoXiaoRuan() : Kamikaze(Exit::BeforeBlow) {}

    void initMonster(const S_CustomMoster& record) override { appear(record, 1.5f); }

    void setState(Enum_MonsterState next) override {
        if (next != Enum_MonsterState::Hurt) Kamikaze::setState(next);
    }

private:
    void dead(Enum_FruitName /*fruit*/, DeathManner /*manner*/) override {
        perish();
        fadeAway("dead");
    }

    void setBoundingBox() override { fitBoundingBox({32, 26}); }
};

}  // namespace peach
