#pragma once

#include <map>

#include "platform/core/Singleton.h"
#include "special/common/SpecialGamingDate.h"

namespace peach {

class MovingTargetMonster;

/// The play state of the shooting gallery: three rows of targets file past, and the far ones score the most.
class MovingTargetGamingDate final : public SpecialGamingDate, public Singleton<MovingTargetGamingDate> {
public:
    static constexpr int kLevel = special_level::kMovingTarget;

    MovingTargetGamingDate();

    /// Starts a visit, and draws the kind of each row.
    void setMovtingTaget();
    void clearField() override;

    std::vector<Ref<MovingTargetMonster>> fieldMonsters;  ///< alive, the oldest first
    std::map<int, Enum_MonsterName> rowKinds;             ///< by the row's number
};

}  // namespace peach
