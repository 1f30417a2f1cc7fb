/*
 * Builds a pause panel over a shield and connects its three buttons. Continuing resumes the level
 * and removes the panel, while restarting and going to the menu first release the panel and the
 * level, then change to a scene that the subclass makes.
 */
#include "battle/popups/BasePauseLayer.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/widgets/Layout.h"

namespace peach {

Widget* BasePauseLayer::showLayout(std::string_view file, std::string_view panelName) {
    addChild(make<ShieldLayer>());
    return addChild(loadLayout(file), 1)->find(panelName);
}

void BasePauseLayer::connectButtons(const Widget& board) {
    board.find("continue")->onClick(this, &BasePauseLayer::touchContinue);
    board.find("reStart")->onClick(this, &BasePauseLayer::touchRestart);
    board.find("menu")->onClick(this, &BasePauseLayer::touchMenu);
}

void BasePauseLayer::touchContinue() {
    playSound(Sfx::ButtonClick);
    resumeLevel();
    removeFromParent();
}

void BasePauseLayer::touchRestart(Widget& button) {
    abandonLevel(button);
    changeScene(createRestartScene());
}

void BasePauseLayer::touchMenu(Widget& button) {
    abandonLevel(button);
    changeScene(createMenuScene());
}

void BasePauseLayer::abandonLevel(Widget& button) {
    playSound(Sfx::ButtonClick);
    // A second tap on the same button would otherwise release everything again and ask for another
    // scene.
    button.setTouchEnabled(false);
    freeMemory();
    freeLevel();
}

}  // namespace peach
