/*
 * Builds the banner in its constructor and leaves the rest to timed actions: the border unrolls,
 * number and title fade in one after the other, and the whole fades out and removes itself.
 */
#include "battle/scene/LevelBanner.h"

#include "battle/scene/Lands.h"
#include "foundation/data/Tool.h"
#include "platform/nodes/DigitLabel.h"
#include "platform/nodes/Sprite.h"

namespace peach {
namespace {

constexpr float kUnrollAt = 1;
constexpr float kUnrollSeconds = 0.25f;
constexpr float kNumberAt = kUnrollAt + kUnrollSeconds;
constexpr float kTitleAt = kNumberAt + 0.5f;
constexpr float kFadeSeconds = 1;
// Counted back from the total: the fade starts at 2.75 seconds, just when the title, begun at
// 1.75, has fully appeared.
constexpr float kFadeAt = LevelBanner::kSeconds - kFadeSeconds;

void revealAt(float seconds, Node& lettering) {
    lettering.setOpacity(0);
    lettering.run(sequence(delay(seconds), fadeIn(kFadeSeconds)));
}

}  // namespace

LevelBanner::LevelBanner(int level) {
    auto* border = addChildAt({240, 477}, make<Sprite>("FruitUI/game/startTextBorder.png"));
    border->setScaleX(0);
    border->run(sequence(delay(kUnrollAt), scaleTo(1, kUnrollSeconds)));

    const std::string title = Tool::formatString("FruitUI/game/customName_%d.png", toInt(namedLandOf(level)));
    revealAt(kNumberAt, *addNumber(level));
    revealAt(kTitleAt, *addChildAt({240, 447}, make<Sprite>(title)));

    // Lets the final fade of this node reach the border, the number and the title.
    setCascadeOpacity(true);
    run(sequence(delay(kFadeAt), fadeOut(kFadeSeconds), removeSelf()));
}

Node* LevelBanner::addNumber(int level) {
    // Pads to two digits, so level 7 reads "07".
    auto* number = make<DigitLabel>(Tool::formatString("%02d", level), "FruitUI/game/number_3.png", Size{24, 40});
    number->setCascadeOpacity(true);
    number->addChildAt({-42, -2}, make<Sprite>("FruitUI/game/startText_1.png"))->setAnchor(anchor::kBottomLeft);
    number->addChildAt({48, -2}, make<Sprite>("FruitUI/game/startText_2.png"))->setAnchor(anchor::kBottomLeft);
    return addChildAt({240, 507}, number);
}

}  // namespace peach
