/*
 * Runs a mini-game by what is on the screen: an open dialog is dealt with first, then the
 * countdown, and only then does the derived bot take its turn.
 */
#include "tools/driver/autoplay/MiniGameBot.h"

#include "battle/launcher/BaseGun.h"
#include "battle/scene/Countdown.h"
#include "foundation/ui/DialogBox.h"
#include "special/common/SpecialEndLayer.h"
#include "special/common/SpecialGamingDate.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneSearch.h"

namespace peach {

MiniGameBot::MiniGameBot(Driver& hand, const SpecialGamingDate& state) : driver(hand), gunner(hand, *state.gun) {}

void MiniGameBot::play() {
    if (!findAll<DialogBox>().empty()) {
        // The aiming finger is lifted before the button is pressed. A press that fails is ignored,
        // as the next call tries again.
        gunner.letGo();
        std::ignore = driver.tryPress("cancel");
    } else if (!findAll<Countdown>().empty()) {
        gunner.tap(screen::kCentre);  // through whatever explains the game
    } else {
        playTurn();
    }
}

std::optional<bool> MiniGameBot::getResult() const {
    const auto panels = findAll<SpecialEndLayer>();
    if (panels.empty()) return {};
    return panels.front()->isWin();
}

}  // namespace peach
