#pragma once

#include "tools/driver/autoplay/MiniGameBot.h"

namespace peach {

/// Plays bowling. It lets the formation come on until one shot can take its share, unless the fence is in danger.
class BowlingBot final : public MiniGameBot {
public:
    explicit BowlingBot(Driver& hand);

private:
    void playTurn() override;
};

/// Plays colour matching. It shoots the nearest monster of the loaded colour, and throws a fruit away only when waiting
/// for a match would cost the fence.
class BobbleBot final : public MiniGameBot {
public:
    explicit BobbleBot(Driver& hand);

private:
    void playTurn() override;
};

}  // namespace peach
