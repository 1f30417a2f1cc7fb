#pragma once

#include "tools/driver/autoplay/Bot.h"
#include "tools/driver/autoplay/Gunner.h"

namespace peach {

class SpecialGamingDate;

/// What the players of the five mini-games share. They wait for the countdown, and refuse every offer.
class MiniGameBot : public Bot {
public:
    void play() final;
    std::optional<bool> getResult() const final;

protected:
    MiniGameBot(Driver& hand, const SpecialGamingDate& state);

    /// One move, while the game is running and nothing covers it.
    virtual void playTurn() = 0;

    Driver& driver;
    Gunner gunner;
};

}  // namespace peach
