#pragma once

#include "enemies/skeletons/RisingSkeleton.h"
#include "platform/core/Random.h"

namespace peach {

/// The sabre skeleton, a plain walker with two lives.
class DaoLang final : public RisingSkeleton {
public:
    DaoLang() : RisingSkeleton(Enum_MonsterName::DaoLangGuDui) {}

private:
    DeathManner chooseLastDeath() const override { return randomBelow(2) == 1 ? DeathManner::Shot : DeathManner::Prop; }
};

}  // namespace peach
