#pragma once

#include "foundation/data/SpecialLevels.h"
#include "platform/core/Singleton.h"
#include "special/bobble/ColourDraw.h"
#include "special/common/march/MarchGamingDate.h"

namespace peach {

/// The play state of colour matching: monsters and fruits wear rings, and a fruit kills only a monster of its colour.
class BobbleGamingDate final : public MarchGamingDate, public Singleton<BobbleGamingDate> {
public:
    static constexpr int kLevel = special_level::kBobble;

    BobbleGamingDate();

    void initInfo() override;

    bool isOnField(Enum_Color colour) const;

    std::vector<S_Bobble> chapters;  ///< read on the first visit
    ColourCounts colourCounts;       ///< a colour that the chapter lacks stays at 0; one that is wiped out leaves
};

}  // namespace peach
