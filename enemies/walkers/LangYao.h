#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The wolf, the plainest of monsters: it walks down and beats on what stops it.
class LangYao final : public BaseMonster {
private:
    void setBoundingBox() override { fitBoundingBox({38, 20}); }
};

}  // namespace peach
