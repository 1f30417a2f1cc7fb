/*
 * Lists the special levels and sends the player to the one that is tapped. `init` must run before
 * `createTrial`, which fills the panel that `init` has loaded. Both a tapped entry and the return
 * button end by removing the layer.
 */
#include "meta/levelmap/TrialLayer.h"

#include "foundation/sound/SoundManager.h"
#include "meta/levelmap/SelectCustom.h"
#include "platform/animation/Animations.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Widget.h"

namespace peach {

void TrialLayer::init() {
    trialPanel = addChild(loadLayout("FruitUI/trial.json"))->find("Panel_5");
    Animations::getInstance().load("mammon/mammon");
}

void TrialLayer::createTrial(const S_UserInfo& user) {
    // Entries are numbered from 1 in the order of `kAll`, and the number picks the widgets
    // `trialBtn1`, `trialIcon1` and so on.
    for (int entry = 1; const int level : special_level::kAll) setUpEntry(entry++, level, level <= user.furthestCustom);
    trialPanel->find("returnBtn")->onClick(this, &TrialLayer::returnEvent);
}

void TrialLayer::setUpEntry(int entry, int level, bool reached) {
    Widget* button = trialPanel->find("trialBtn" + std::to_string(entry));
    // The tag carries the level to `trialEvent`.
    button->setTag(level);
    button->onClick(this, &TrialLayer::trialEvent);
    button->setBright(reached);
    // A level beyond the furthest one takes no touch, so `trialEvent` need not check it again.
    button->setTouchEnabled(reached);

    const Widget* icon = trialPanel->find("trialIcon" + std::to_string(entry));
    icon->find("openText")->setVisible(!reached);
    // The stars tell how hard the level is, not how well it was played.
    for (int star = 1; star <= entry; ++star) {
        icon->find("starItemBG" + std::to_string(star) + "/star")->setVisible(true);
    }
}

void TrialLayer::trialEvent(const Widget& sender) {
    playSound(Sfx::ButtonClick);
    // The tag is read before `close`, which removes the layer that the button belongs to.
    levelMap->visitLevel(sender.getTag());
    close();
}

void TrialLayer::returnEvent() {
    playSound(Sfx::ButtonBack);
    close();
}

void TrialLayer::close() {
    freeMemory();
    removeFromParent();
}

}  // namespace peach
