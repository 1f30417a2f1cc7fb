#pragma once

#include "special/common/SpecialMonsterLayer.h"
#include "special/movingtarget/MovingTargetGamingDate.h"
#include "special/movingtarget/MovingTargetMonster.h"

namespace peach {

/// The gallery itself: three ditches, whose rows of targets never run dry.
class MovingTargetMonsterLayer final : public SpecialMonsterLayer {
public:
    explicit MovingTargetMonsterLayer(MovingTargetGamingDate& state) : SpecialMonsterLayer(state), game(state) {}

    void init() override;

    /// Fills the rows, and keeps them filled from then on.
    void startRefreshMonster();

private:
    void addDitch(const GalleryRow& row);

    void refreshMonsterOne() { refill(1, lastMonsterOne); }
    void refreshMonsterTwo() { refill(2, lastMonsterTwo); }
    void refreshMonsterThree() { refill(3, lastMonsterThree); }
    void refill(int rowNumber, Ref<MovingTargetMonster>& last);

    /// Lines up a batch behind the target at `leaderX`, or across the screen if there is none. Returns its last.
    MovingTargetMonster* queueBatch(int rowNumber, std::optional<float> leaderX = {});

    MovingTargetGamingDate& game;
    Ref<MovingTargetMonster> lastMonsterOne;
    Ref<MovingTargetMonster> lastMonsterTwo;
    Ref<MovingTargetMonster> lastMonsterThree;
};

}  // namespace peach
