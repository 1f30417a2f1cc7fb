#pragma once

#include <map>

#include "battle/hud/ComboDisplay.h"
#include "foundation/data/Props.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class ImageView;
class LoadingBar;
class TextAtlas;
class Widget;

/// The battle's heads-up display: money, props, combo, the monsters still to come and the pause button. In timed mode
/// it also shows the score and runs the clock that ends the battle.
class GameIconLayer final : public BaseLayer {
public:
    void init() override;

    /// Shows the battle's profile as it stands: all of it, the props, the money.
    void initInfo();
    void setProps();
    void setMoney();

    void setMonsterLoadingBar(float percent);
    void setComboNum(int combo, bool show) { comboDisplay.setComboNum(combo, show); }

    /// The button of a battle prop; its tag is the prop.
    ImageView& getPropButton(Enum_PropsName prop) const;
    ImageView* findPropButtonAt(Vec2 point) const;
    void selsectProps(bool selected, ImageView& button);

    /// Draws the eye to the mammon button, at most once in half a minute.
    void showFinger(bool show);

    // Timed mode.

    void startClock();
    int getSecondsLeft() const { return secondsLeft; }
    void setScore(int score);
    void announceWave();

private:
    static constexpr int kTimeLimit = 300;

    void initProgressBar();
    void initPropButtons();
    void initTimedMode();
    void touStop();
    void FingerTimer() { fingerReady = true; }

    void pvpCountdown();
    void pvpFlash();
    void showClock();
    void warnOfTheEnd();

    Widget* panel = nullptr;
    ImageView* background = nullptr;
    TextAtlas* copperLabel = nullptr;
    TextAtlas* goldLabel = nullptr;
    ComboDisplay comboDisplay;
    LoadingBar* monsterProgress = nullptr;
    Widget* progressMark = nullptr;

    std::map<Enum_PropsName, ImageView*> propButtons;
    std::map<Enum_PropsName, TextAtlas*> propCounts;
    std::map<Enum_PropsName, Widget*> propPrices;
    ImageView* ultimateButton = nullptr;
    TextAtlas* ultimateCount = nullptr;
    bool fingerReady = true;

    int secondsLeft = kTimeLimit;
    ImageView* timeBorder = nullptr;
    TextAtlas* minutesText = nullptr;  ///< the layout's "minutes", which stands where the seconds are read
    TextAtlas* secondsText = nullptr;  ///< and the other way round
    Widget* timePrompt = nullptr;
    TextAtlas* scoreLabel = nullptr;
    Armature* wavePrompt = nullptr;
};

}  // namespace peach
