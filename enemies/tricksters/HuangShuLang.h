#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The weasel. Left in peace for ten seconds, he lets off a cloud that hides monsters from the shots.
class HuangShuLang final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

private:
    void move() override;
    void setBoundingBox() override { fitBoundingBox({32, 20}); }

    void fartTimer();
};

}  // namespace peach
