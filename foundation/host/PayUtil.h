#pragma once

#include <string>

#include "platform/core/Singleton.h"

namespace peach {

/// The game's bridge to the program that hosts it.
class PayUtil final : public Singleton<PayUtil> {
public:
    /// The host's device id, or a fixed one when the host can't be asked.
    std::string getIMEI() const;

    /// Opens the more-games link.
    void moreGame() const;

    /// Tells the host that the game wants to exit.
    void exitGame() const;

    /// Ends analytics and then the game.
    void gameEnd() const;
};

}  // namespace peach
