#pragma once

#include "enemies/BaseMonster.h"

namespace peach {

/// The holy child. It tumbles out in the middle of the field, and from there on is a plain walker.
class ShengYing final : public BaseMonster {
public:
    void initMonster(const S_CustomMoster& record) override { appear(record, 0.4f); }

private:
    void setBoundingBox() override { fitBoundingBox({32, 26}); }
};

}  // namespace peach
