#pragma once

#include "special/common/march/MarchingMonster.h"

namespace peach {

/// A skittle. It strikes the fence twice as hard as its kind does in battle, and a hit sends it flying.
class BowlingMonster final : public MarchingMonster {
public:
    using MarchingMonster::MarchingMonster;

    void initMonster(const S_CustomMoster& record) override;

private:
    void dead() override;
};

}  // namespace peach
