#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The fox spirit. She keeps to the top of the field and heals whoever is worst off, unless a hit distracts her.
class HuLiJing final : public BaseMonster {
public:
    void setState(Enum_MonsterState next) override;

private:
    void move() override;
    void setBoundingBox() override { fitBoundingBox({32, 20}); }

    void takeUpPost();
    void release();
    BaseMonster* findPatient();
};

}  // namespace peach
