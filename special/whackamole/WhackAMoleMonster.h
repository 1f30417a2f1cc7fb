#pragma once

#include "foundation/data/SpecialLevels.h"
#include "special/common/SpecialMonster.h"

namespace peach {

class WhackAMoleGamingDate;

/// A mole. Set to Walk, it pops up somewhere on the field, stays for twice its stay time, and burrows again.
class WhackAMoleMonster final : public SpecialMonster {
public:
    static constexpr Enum_MonsterName kKind = Enum_MonsterName::ZuanDiShu;

    /// It waits unseen above the field.
    static WhackAMoleMonster* create(WhackAMoleGamingDate& state, const S_WhackAMole& times);

    WhackAMoleMonster(WhackAMoleGamingDate& state, const S_WhackAMole& times)
        : game(state), appearTime(times.appearTime), stayTime(times.stayTime) {}

    void setState(Enum_MonsterState next) override;
    void freeMemory() override;

    float getAppearTime() const { return appearTime; }

    /// What a hit would score now: it halves for the last quarter of its visit.
    int getPoints() const;

private:
    void move() override { appear(); }
    void dead() override;
    Size getBoxInset() const override { return kSquatBoxInset; }

    void appear();
    void startBurrowing();
    void burrow();

    WhackAMoleGamingDate& game;
    float appearTime;  ///< seconds into its wave
    float stayTime;
    float elapsed = 0;  ///< counts only once the stay time has passed
};

}  // namespace peach
