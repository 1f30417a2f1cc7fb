#pragma once

#include "foundation/data/SpecialLevels.h"
#include "platform/core/Singleton.h"
#include "special/common/Colours.h"
#include "special/common/SpecialGamingDate.h"

namespace peach {

class SokobanMonster;
class SokobanVolcano;

/// How one stone stood before the last push.
struct S_BackStep {
    bool covered = false;
    Enum_Color id{};
    int col = 0;
    int row = 0;
};

/// The play state of push-box: every shot pushes the stone it hits, and each must stop on the hole of its colour.
class SokobanGamingDate final : public SpecialGamingDate, public Singleton<SokobanGamingDate> {
public:
    static constexpr int kLevel = special_level::kSokoban;

    SokobanGamingDate();

    /// Starts a visit, and draws its puzzle if there is any.
    void setSokoban();
    void clearField() override;

    /// Notes how the stones stand and offers the undo, or withdraws it.
    void saveBackStep(bool on);

    std::vector<S_Sokoban> puzzles;  ///< read on the first visit
    S_Sokoban puzzle;                ///< of this visit
    std::vector<Ref<SokobanMonster>> stones;
    std::vector<Ref<SokobanVolcano>> holes;
    std::vector<S_BackStep> backSteps;  ///< one for each stone
};

}  // namespace peach
