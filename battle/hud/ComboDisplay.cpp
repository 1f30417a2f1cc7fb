/*
 * Shows a combo count in three ways: a slide-in for the count of 2, a jump of the number above
 * that, and a quick fade when told to hide. The constructor looks both widgets up once, and
 * setComboNum works on them.
 */
#include "battle/hud/ComboDisplay.h"

#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kFirstShown = 2;
constexpr Vec2 kOffScreen{640, 520};
constexpr Vec2 kPlace{425, 520};

}  // namespace

ComboDisplay::ComboDisplay(const Widget& panel)
    : comboText(panel.find("comboText")), comboNum(comboText->find<TextAtlas>("comboNum")) {
    comboText->setOpacity(0);
}

void ComboDisplay::setComboNum(int combo, bool show) {
    if (!show) {
        comboText->run(fadeOut(0.1f));
        return;
    }
    comboNum->setNumber(combo);
    // A lower count is written to the number but brings nothing into view.
    if (combo < kFirstShown) return;

    comboText->setOpacity(kOpaque);
    if (combo == kFirstShown) {
        comboText->stopAllActions();
        comboText->setPosition(kOffScreen);
        comboText->run(moveTo(kPlace, 0.2f));
    } else {
        comboNum->stopAllActions();
        // A jump cut short would leave the number enlarged, so each starts from scale 1.
        comboNum->setScale(1);
        comboNum->run(sequence(scaleTo(1.5f, 0.1f), scaleTo(1, 0.2f)));
    }
}

}  // namespace peach
