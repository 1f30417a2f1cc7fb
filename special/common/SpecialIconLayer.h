#pragma once

#include "battle/hud/ComboDisplay.h"
#include "foundation/ui/BaseLayer.h"

namespace peach {

class SpecialGamingDate;

/// A mini-game's heads-up display: the pause button, the combo, and those counters that the game's rules have.
/// It also keeps the clock.
class SpecialIconLayer : public BaseLayer {
public:
    static constexpr int kClockRate = 100;  ///< ticks to the second

    explicit SpecialIconLayer(SpecialGamingDate& state) : game(state) {}

    void init() override;
    void freeMemory() override;

    void setFruitNum(int shots);
    void setMonsterNum(int kills);
    void setScore(int score);
    void setComboNum(int combo, bool show) { comboDisplay.setComboNum(combo, show); }

    /// Lets the clock run until it reaches 0, and then tells the scene.
    void startClock();
    void addTime(int ticks) { clock += ticks; }
    int getClock() const { return clock; }

protected:
    /// The clock has moved on by a tick.
    virtual void onClockTick() {}

private:
    void initInfo();
    void countdown();
    void showClock();
    void touStop();

    SpecialGamingDate& game;
    int clock = 0;

    Widget* panel = nullptr;
    TextAtlas* minutesText = nullptr;  ///< the whole seconds
    TextAtlas* secondsText = nullptr;  ///< the hundredths
    ComboDisplay comboDisplay;
};

}  // namespace peach
