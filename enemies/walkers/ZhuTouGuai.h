#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The boar. No hit staggers it.
class ZhuTouGuai final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

private:
    void setBoundingBox() override { fitBoundingBox({70, 40}); }
};

}  // namespace peach
