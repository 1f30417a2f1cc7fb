/*
 * Shows the outcome of a request in a dialog over a shield. showNetErr keeps the callbacks and
 * builds the box, whose buttons lead to removeTips or cancelEvent; these run the matching callback
 * and take the layer away.
 */
#include "foundation/ui/ShowTipsLayer.h"

#include "foundation/data/Tool.h"
#include "foundation/ui/DialogBox.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/nodes/Label.h"

namespace peach {
namespace {

constexpr int kBoxTag = 1;

Label* makeLine(const std::string& key, float fontSize) {
    auto* line = make<Label>(Tool::readXmlString("fonts/netInfo.xml", key), fontSize);
    line->setAlignment(HAlign::Center);
    return line;
}

}  // namespace

void ShowTipsLayer::init() {
    addChild(make<ShieldLayer>());
}

void ShowTipsLayer::showNetErr(NET_STATE state, Callback ok, bool showCancel, Callback cancel) {
    okCallback = std::move(ok);
    cancelCallback = std::move(cancel);

    // A null callback makes the box leave out its cancel button, and `cancel` then never runs.
    const Callback onCancel = showCancel ? Callback([this] { cancelEvent(); }) : nullptr;
    auto* box = addChild(make<DialogBox>(
                             1.f, [this] { removeTips(); }, onCancel),
                         0, kBoxTag);

    // The state's position forms the key: NoticeWithDetail reads serverTips0 and serverTips0_1.
    // Reordering the enum would change the messages.
    const int number = static_cast<int>(state);
    auto* message = makeLine(Tool::formatString("serverTips%d", number), 20);
    message->setAnchor(anchor::kTop);
    message->setScale(state == NET_STATE::NetError ? 1.2f : 1);
    box->addChildAt(box->getSize().at({0.5f, 0.6f}), message);

    if (state == NET_STATE::NoticeWithDetail) {
        auto* detail = makeLine(Tool::formatString("serverTips%d_1", number), 18);
        detail->setScale(0.7f);
        box->addChildAt(box->getSize().at({0.5f, 0.3f}), detail);
    }
}

void ShowTipsLayer::removeTips() {
    // The callback runs before the removal, which could destroy the layer that holds it. It must
    // not be empty, since calling an empty std::function throws; hence the doNothing defaults.
    okCallback();
    removeFromParent();
}

void ShowTipsLayer::cancelEvent() {
    cancelCallback();
    removeFromParent();
}

}  // namespace peach
