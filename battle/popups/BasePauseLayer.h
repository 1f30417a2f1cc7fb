#pragma once

#include "foundation/ui/BaseLayer.h"

namespace peach {

class Widget;

/// What the pause panels of the battle and of the mini-games share: a shield, and three buttons. The back key is the
/// screen's, and asks whether to quit as it does everywhere.
class BasePauseLayer : public BaseLayer {
protected:
    /// Shows the layout over a shield, and returns its widget of that name.
    Widget* showLayout(std::string_view file, std::string_view panelName);

    /// Brings the board's "continue", "reStart" and "menu" to life.
    void connectButtons(const Widget& board);

    virtual void resumeLevel() = 0;

    /// Has the scene behind the panel let go of its animations.
    virtual void freeLevel() = 0;

    virtual Scene* createRestartScene() const = 0;
    virtual Scene* createMenuScene() const = 0;

private:
    void touchContinue();
    void touchRestart(Widget& button);
    void touchMenu(Widget& button);
    void abandonLevel(Widget& button);
};

}  // namespace peach
