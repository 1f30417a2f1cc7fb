#pragma once

#include "special/common/SpecialScene.h"

namespace peach {

class MarchGamingDate;

/// A mini-game without a clock, which is won by killing enough of a formation before one of them breaks through.
class MarchScene : public SpecialScene {
public:
    explicit MarchScene(MarchGamingDate& state);

    void init() override;

    /// One kill less to go.
    void subMonster();
    int getMonsterNum() const { return monsterNum; }

private:
    bool isWon() const override { return monsterNum == 0; }
    void startPlay() override;

    MarchGamingDate& game;
    int monsterNum;
};

}  // namespace peach
