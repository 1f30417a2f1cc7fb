/*
 * Builds a board that grows from nothing at the centre of the screen, with one or two buttons
 * below its lower edge. One name gives each button both its picture path and its node name.
 */
#include "foundation/ui/DialogBox.h"

#include "platform/widgets/Button.h"

namespace peach {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kButtonY = -50;

}  // namespace

DialogBox::DialogBox(float buttonScale, Callback onConfirm, Callback onCancel)
    : Sprite("FruitUI/background/tipsBG.png") {
    setPosition(screen::kCentre);
    setScale(0);
    run(scaleTo(1, kGrowSeconds));

    // `onCancel` decides this button's place, so it is read before the next line moves it away: a
    // lone button sits at half the width, a pair at 0.3 and 0.7.
    addButton("confirm", onCancel ? 0.3f : 0.5f, buttonScale, std::move(onConfirm));
    if (onCancel) addButton("cancel", 0.7f, buttonScale, std::move(onCancel));
}

void DialogBox::addButton(const std::string& buttonName, float shareOfWidth, float buttonScale, Callback onClick) {
    auto* button = make<Button>("FruitUI/background/" + buttonName + ".png");
    button->setName(buttonName);
    button->setScale(buttonScale);
    button->onClick(std::move(onClick));
    addChildAt({getSize().width * shareOfWidth, kButtonY}, button);
}

}  // namespace peach
