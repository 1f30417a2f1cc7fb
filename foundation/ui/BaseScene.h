#pragma once

#include <cstdint>

#include "foundation/data/Power.h"
#include "foundation/data/UserInfo.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class TextAtlas;
class Widget;

/// Base of every full screen. It works on its own copy of the profile, asks before the back key ends the game, and can
/// carry the top bar of copper, gold and power, with which the power comes back over time.
class BaseScene : public BaseLayer {
public:
    void init() override;
    void freeMemory() override;

    /// Hands the working copy back to the profile.
    void saveUserInfo();

    /// Adds or spends power and saves. Refuses to spend more than there is.
    bool changePower(int amount);

    /// Pulses the top bar's counter of copper, gold or power, with "+gain" beside it for a gain.
    void changeEffect(Enum_PropsName counter, int gain);

    /// The working copy. The screen's popups change it in place.
    S_UserInfo userInfo;

protected:
    void createTopUI();

    /// Refills the power for gold, or offers the luxury pack to a player who has too little.
    void buyPower();
    virtual void onKeyReleased(KeyCode key);

    /// Keeps that much of the player's power off the counter, while it is shown flying there.
    void holdBackPower(int points);

    // Null on a screen without the top bar.
    TextAtlas* copperNum = nullptr;
    TextAtlas* goldNum = nullptr;
    TextAtlas* powerNum = nullptr;
    Widget* copperAddButton = nullptr;
    Widget* goldAddButton = nullptr;

private:
    Widget* setUpCounter(const std::string& currency, int value, int iconFrame);
    void showGain(const Node& counter, int gain);

    void gotoShop(Widget& button);
    void touchPowerInfo(Widget& sender, TouchPhase phase);
    void addPower();

    void checkRecorver();
    void recorverPower();
    void updataPower();

    Widget* topPanel = nullptr;
    Widget* powerInfo = nullptr;
    std::int64_t clockSecond = 0;
    int powerHeldBack = 0;
    bool isAskingToQuit = false;
};

/// Writes the countdown into the four digit labels "nextMinute", "nextSecond", "allMinute" and "allSecond" of a panel.
void showPowerCountdown(const Widget& panel, const power::Countdown& countdown);

}  // namespace peach
