#pragma once

#include "special/common/SpecialTarget.h"
#include "special/sokoban/Board.h"
#include "special/sokoban/SokobanGamingDate.h"

namespace peach {

/// A stone. A shot pushes it away from the side that it hits, until it rests on the hole of its colour.
class SokobanMonster final : public SpecialTarget {
public:
    static SokobanMonster* create(SokobanGamingDate& state, const S_CustomMoster& record);

    explicit SokobanMonster(SokobanGamingDate& state) : game(state) {}

    void initMonster(const S_CustomMoster& record);

    /// The push. Its cell changes at once, and its picture glides after.
    void hurt(const S_FruitDate& fruit, Enum_BulletState kind, Vec2 direction) override;

    S_BackStep getBackStep() const { return {covered, color, cell.col, cell.row}; }

    /// Puts it back at once, even out of a glide.
    void restore(const S_BackStep& step);

    /// It has stopped, and covers its hole if that is where.
    void settle();

    Cell getCell() const { return cell; }
    bool isGliding() const { return isRunningActions(); }
    bool isCovered() const { return covered; }

private:
    void glideTo(Cell destination);

    SokobanGamingDate& game;
    bool covered = false;  ///< it rests on its hole, for good
    Enum_Color color{};
    Cell cell;
};

}  // namespace peach
