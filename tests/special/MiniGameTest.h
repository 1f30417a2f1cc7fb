#pragma once

#include "battle/launcher/BaseGun.h"
#include "battle/scene/Countdown.h"
#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/ui/DialogBox.h"
#include "meta/levelmap/SelectCustom.h"
#include "special/common/SpecialEndLayer.h"
#include "special/common/SpecialScene.h"
#include "special/sokoban/GuidePicture.h"
#include "tests/support/GameTest.h"

namespace peach {

/// A mini-game, entered from the map by a player who has just reached it and has one free entry.
class MiniGameTest : public GameTest {
protected:
    /// Pays the entry, which starts the loader.
    void leaveMapFor(int level) {
        player.furthestCustom = level;
        player.freeTrialTimes = 1;
        GameDateManager::getInstance().setUserInfo(player);
        open(make<SelectCustom>());
        wait(1);
        press(Tool::formatString("custom_%03d", level));
        press("enter_1");
    }

    /// Runs to the end of the countdown.
    void start(int level) {
        leaveMapFor(level);
        until<Countdown>();
        while (has<GuidePicture>()) tap(screen::kCentre);
        until([] { return !has<Countdown>(); });
    }

    /// Touches the field once the launcher is ready, and runs until the shot has left.
    void shootAt(Vec2 point, float chargeSeconds = 0) {
        until([] { return find<BaseGun>()->getState() == Enum_GunState::Idle; });
        down(point);
        wait(chargeSeconds);
        up(point);
        until([] { return find<BaseGun>()->getState() == Enum_GunState::Stop || find<SpecialScene>()->hasEnded(); });
    }

    void answerOffer(std::string_view button) {
        until<DialogBox>();
        answer(button);
    }

    S_UserInfo player = saved();
};

}  // namespace peach
