/*
 * Builds the display from the layout that the rules name, fills in its counters and runs the
 * clock. Once started, countdown takes off a tick, redraws and calls the tick hook; at 0 it stops
 * itself and tells the scene. A rule left at 0 means that the game has no such counter, and its
 * numbers are not set up.
 */
#include "special/common/SpecialIconLayer.h"

#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"
#include "special/common/SpecialGamingDate.h"
#include "special/common/SpecialScene.h"

namespace peach {

void SpecialIconLayer::init() {
    game.iconLayer = this;
    panel = addChild(loadLayout(game.rules.hudLayout))->find("Panel_89");
    panel->find("stop")->onClick(this, &SpecialIconLayer::touStop);
    comboDisplay = ComboDisplay(*panel);

    // The scene draws the land itself, under the field.
    auto* background = panel->find<ImageView>("background");
    background->setPicture(backgroundOf(game.rules.hudLand));
    background->setVisible(false);
    initInfo();
}

void SpecialIconLayer::initInfo() {
    const GameRules& rules = game.rules;
    // Fetched with tryFind because a layout may lack these two borders.
    if (Widget* progress = panel->tryFind("monsterProgressBorder")) progress->setVisible(false);
    if (Widget* score = panel->tryFind("scoreBorder")) score->setVisible(rules.targetScore > 0);

    if (rules.targetScore > 0) {
        panel->find<TextAtlas>("scoreBorder/target")->setNumber(rules.targetScore);
        setScore(0);
    }
    // Without a clock both texts stay null, so startClock must not be called for such a game:
    // showClock writes to them on each tick.
    if (rules.clock > 0) {
        clock = rules.clock;
        minutesText = panel->find<TextAtlas>("timeBorder/minutes");
        secondsText = panel->find<TextAtlas>("timeBorder/seconds");
        showClock();
    }
}

void SpecialIconLayer::freeMemory() {
    unschedule(&SpecialIconLayer::countdown);
    BaseLayer::freeMemory();
}

void SpecialIconLayer::setFruitNum(int shots) {
    panel->find<TextAtlas>("fruitNumBorder/num")->setNumber(shots);
}

void SpecialIconLayer::setMonsterNum(int kills) {
    panel->find<TextAtlas>("monsterNumBorder/num")->setNumber(kills);
}

void SpecialIconLayer::setScore(int score) {
    panel->find<TextAtlas>("scoreBorder/score")->setNumber(score);
}

void SpecialIconLayer::startClock() {
    schedule(&SpecialIconLayer::countdown, 1.f / kClockRate);
}

void SpecialIconLayer::countdown() {
    --clock;
    showClock();
    onClockTick();
    // Tested after the hook, so time that onClockTick adds on the last tick keeps the game going.
    if (clock > 0) return;

    unschedule(&SpecialIconLayer::countdown);
    game.scene->timeUp();
}

void SpecialIconLayer::showClock() {
    // The first field is not wrapped at 60: a clock of 6543 shows 65 and 43.
    minutesText->setText(Tool::formatString("%02d", clock / kClockRate));
    secondsText->setText(Tool::formatString("%02d", clock % kClockRate));
}

void SpecialIconLayer::touStop() {
    // While a finger is aiming the button does nothing, not even click.
    if (game.touchBusy) return;
    if (game.rules.pauseButtonClicks) playSound(Sfx::ButtonClick);
    game.scene->openPausePanel();
}

}  // namespace peach
