/*
 * Shows a card over a darkening shade and closes on a tap. The constructor sets up the whole
 * sequence, and the base class takes taps only once the card has fully appeared.
 */
#include "battle/scene/UnlockShow.h"

#include "foundation/ui/ShieldLayer.h"
#include "platform/animation/Armature.h"
#include "platform/nodes/Label.h"

namespace peach {
namespace {

constexpr Vec2 kCardPlace{240, 450};
constexpr Vec2 kCaptionPlace{0, 240};
constexpr float kCaptionFontSize = 18;
constexpr float kWaitSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

UnlockShow::UnlockShow(Node* card, std::string_view caption, Callback onClose)
    : shade(addChild(make<ColorLayer>(colors::kBlack, ShieldLayer::kClear))),
      cardAnimation(addChildAt(kCardPlace, make<Armature>("mammon", "light_1"))) {
    cardAnimation->addChild(card);
    if (!caption.empty())
        cardAnimation->addChildAt(kCaptionPlace, make<Label>(caption, kCaptionFontSize))->setOutline();

    // The owner hears of the closing at once, while the parts still fade for half a second; the
    // node itself goes after a full second.
    const Callback close = [this, onClose = std::move(onClose)] {
        run(sequence(delay(kWaitSeconds), removeSelf()));
        for (Node* part : {shade, cardAnimation}) part->run(fadeOut(kFadeSeconds));
        onClose();
    };
    shade->run(fadeTo(ShieldLayer::kDimmed, kWaitSeconds));
    // Makes the card and the caption fade along with the animation that carries them.
    cardAnimation->setCascadeOpacity(true);
    cardAnimation->setScale(0);
    cardAnimation->setOpacity(0);
    // One second of waiting, half a second of growing and another half of rest make the two
    // seconds before a tap counts.
    cardAnimation->run(sequence(delay(kWaitSeconds), spawn(scaleTo(1, kFadeSeconds), fadeIn(kFadeSeconds)),
                                after(kFadeSeconds, [this, close] { awaitTap(close); })));
}

}  // namespace peach
