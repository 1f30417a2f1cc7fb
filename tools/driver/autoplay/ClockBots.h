#pragma once

#include <vector>

#include "tools/driver/autoplay/MiniGameBot.h"

namespace peach {

/// Plays the shooting gallery. It keeps its fruit for the two far rows, as the near one scores too little to win.
class MovingTargetBot final : public MiniGameBot {
public:
    explicit MovingTargetBot(Driver& hand);

private:
    void playTurn() override;
};

/// Plays whack-a-mole. It fires as fast as it can, at the moles that still score in full.
class WhackAMoleBot final : public MiniGameBot {
public:
    explicit WhackAMoleBot(Driver& hand);

private:
    void playTurn() override;
};

/// Plays push-box from its first shot, by a plan that it makes at the start.
class SokobanBot final : public MiniGameBot {
public:
    explicit SokobanBot(Driver& hand);

private:
    void playTurn() override;

    std::vector<Vec2> plan;
};

}  // namespace peach
