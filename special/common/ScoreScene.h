#pragma once

#include "special/common/SpecialScene.h"

namespace peach {

/// A mini-game for points. Reaching the target raises a banner, and the game goes on until the clock runs out.
class ScoreScene : public SpecialScene {
public:
    static constexpr std::string_view kBannerFile = "clickAnimation/clickAnimation";

    explicit ScoreScene(SpecialGamingDate& state);

    void monsterDead(int points);

private:
    bool isWon() const override { return score >= targetScore; }

    int targetScore;
    int score = 0;
    bool goalShown = false;
};

}  // namespace peach
