#include "battle/scene/UnlockShow.h"

#include "platform/animation/Armature.h"
#include "platform/nodes/Label.h"

namespace peach {

UnlockShow::UnlockShow(Node* card, std::string_view caption, Callback onClose)
    : cardAnimation(addChildAt({240, 450}, make<Armature>("mammon", "light_1"))) {
    cardAnimation->addChild(card);
    if (!caption.empty()) cardAnimation->addChildAt({0, 240}, make<Label>(caption, 18))->setOutline();

    const Callback close = [this, onClose = std::move(onClose)] {
        run(sequence(delay(1), removeSelf()));
        cardAnimation->run(fadeOut(0.5f));
        onClose();
    };
    cardAnimation->setCascadeOpacity(true);
    cardAnimation->setScale(0);
    cardAnimation->setOpacity(0);
    cardAnimation->run(
        sequence(delay(1), spawn(scaleTo(1, 0.5f), fadeIn(0.5f)), after(0.5f, [this, close] { awaitTap(close); })));
}

}  // namespace peach
