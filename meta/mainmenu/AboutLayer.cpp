/*
 * Builds the popup from its layout and writes ten lines over it, read under the keys `about0` to
 * `about9`.
 */
#include "meta/mainmenu/AboutLayer.h"

#include "foundation/data/Tool.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/nodes/Label.h"
#include "platform/widgets/Layout.h"

namespace peach {
namespace {

constexpr int kLineCount = 10;
constexpr Vec2 kFirstLine{110, 490};
constexpr Vec2 kLineStep{0, -20};
constexpr float kFontSize = 16;
constexpr float kShareOfWidth = 0.86f;
constexpr float kBoxHeight = 100;

}  // namespace

void AboutLayer::init() {
    addChild(make<ShieldLayer>());
    Widget* panel = addChild(loadLayout("FruitUI/about.json"))->find("Panel_4");
    panel->find("returnBtn")->onClick(this, &AboutLayer::returnEnvet);

    const Size box{panel->find("background")->getSize().width * kShareOfWidth, kBoxHeight};
    for (int line = 0; line < kLineCount; ++line) {
        auto* label = make<Label>(Tool::readXmlString("fonts/about.xml", "about" + std::to_string(line)), kFontSize);
        label->setBox(box);
        label->setAlignment(HAlign::Left, VAlign::Center);
        label->setAnchor(anchor::kLeft);
        label->setTextColor(colors::kBlack);
        panel->addChildAt(kFirstLine + kLineStep * static_cast<float>(line), label);
    }
}

}  // namespace peach
