#pragma once

#include "foundation/data/SpecialLevels.h"
#include "platform/core/Singleton.h"
#include "special/common/march/MarchGamingDate.h"

namespace peach {

/// The play state of bowling: few shots against many monsters, but each shot kills all that stand in its line.
class BowlingGamingDate final : public MarchGamingDate, public Singleton<BowlingGamingDate> {
public:
    static constexpr int kLevel = special_level::kBowling;

    BowlingGamingDate();

    void initInfo() override;

    std::vector<S_Bowling> chapters;  ///< read on the first visit
};

}  // namespace peach
