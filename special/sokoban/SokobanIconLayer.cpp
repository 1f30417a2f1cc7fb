/*
 * Adds the undo button to the display and passes its click to the scene, while the play state
 * decides through `offerBackStep` when it can be used.
 */
#include "special/sokoban/SokobanIconLayer.h"

#include "platform/widgets/Button.h"
#include "special/common/SpecialScene.h"

namespace peach {
namespace {

constexpr Vec2 kBackStepPlace{400, 100};

}  // namespace

void SokobanIconLayer::init() {
    SpecialIconLayer::init();
    backStepButton = addChildAt(kBackStepPlace, make<Button>("FruitUI/game/specialCustoms/backStep_1.png"));
    backStepButton->setName("backStep");
    backStepButton->setDisabledPicture("FruitUI/game/specialCustoms/backStep_2.png");
    backStepButton->setAnchor(anchor::kBottom);
    backStepButton->onClick(this, &SokobanIconLayer::touBackStep);
    // There is no push to take back yet. The first one that moves a stone's turn on switches the
    // button on through `saveBackStep`.
    offerBackStep(false);
}

void SokobanIconLayer::offerBackStep(bool on) {
    backStepButton->setBright(on);
    backStepButton->setTouchEnabled(on);
}

void SokobanIconLayer::touBackStep() {
    if (!game.touchBusy) game.scene->pay(Enum_PayName::BackStep);
}

}  // namespace peach
