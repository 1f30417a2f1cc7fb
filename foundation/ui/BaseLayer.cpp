/*
 * Gives a layer its toast, its confirm box and control over its animations, and passes analytics
 * numbers on as text. An open confirm box is a shield on the stage plus an entry in openQuestions
 * that holds both callbacks. Either button goes through closeInfoBox, which removes the last entry
 * and its shield before the matching callback runs.
 */
#include "foundation/ui/BaseLayer.h"

#include "foundation/ui/DialogBox.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/host/Analytics.h"
#include "platform/nodes/Label.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

namespace z {
constexpr int kInfoBox = 9999999;
constexpr int kToast = 10000000;
}  // namespace z

constexpr int kToastTag = 10000000;
constexpr float kToastBytesPerStrip = 12;
constexpr float kToastHeightScale = 1.2f;
constexpr float kToastFontSize = 24;

constexpr std::uint8_t kInfoShieldOpacity = 200;
constexpr float kInfoButtonScale = 0.8f;
constexpr float kInfoFontSize = 18;
constexpr Size kInfoTextBox{250, 300};

constexpr float kSceneFadeSeconds = 1;

}  // namespace

void BaseLayer::pauseGame() {
    pauseArmatures();
    pause();
}

void BaseLayer::resumeGame() {
    resumeArmatures();
    resume();
}

void BaseLayer::freeMemory() {
    freeArmatures();
}

void BaseLayer::showToast(std::string_view text, Vec2 at) {
    // The tag finds an earlier toast, so an empty text simply clears it.
    removeChildByTag(kToastTag);
    if (text.empty()) return;

    // The width follows the bytes of the text, not its characters: 24 bytes stretch the strip to
    // 24 / 12 = 2 times its width.
    const Vec2 stretch{static_cast<float>(text.size()) / kToastBytesPerStrip, kToastHeightScale};
    auto* strip = addChildAt(at, make<Sprite>("FruitUI/background/dikuang.png"), z::kToast, kToastTag);
    strip->setCascadeOpacity(true);
    strip->setScale(stretch);
    strip->run(sequence(delay(1.5f), fadeOut(0.5f), removeSelf()));

    auto* label = strip->addChildAt(strip->getSize().centre(), make<Label>(text, kToastFontSize));
    label->setMaxWidth(screen::kSize.width);
    // Undoes the stretch that the label inherits from the strip, so that the letters keep their
    // shape: a strip at 2 times the width needs a label at 0.5.
    label->setScale({1 / stretch.x, 1 / stretch.y});
}

Node* BaseLayer::createInfoBox(std::string_view text, Callback ok, bool showCancel, Callback cancel, HAlign alignment) {
    auto* infoShield = addChild(make<ShieldLayer>(kInfoShieldOpacity), z::kInfoBox);
    openQuestions.push_back({infoShield, std::move(ok), std::move(cancel)});

    const Callback onCancel = showCancel ? Callback([this] { cancleBtnEvent(); }) : nullptr;
    auto* infoBox = infoShield->addChild(make<DialogBox>(
        kInfoButtonScale, [this] { OKBtnEvent(); }, onCancel));

    // The text starts at the top of its box, which reaches up into the board from below.
    const Vec2 middle = infoBox->getSize().centre();
    auto* label = infoBox->addChildAt({middle.x, 35 - middle.y}, make<Label>(text, kInfoFontSize));
    label->setBox(kInfoTextBox);
    label->setAlignment(alignment);
    return infoShield;
}

void BaseLayer::OKBtnEvent() {
    // The returned Question lives until the end of this statement, so the shield and the callback
    // stay alive while the callback runs.
    closeInfoBox().okCallback();
}

void BaseLayer::cancleBtnEvent() {
    closeInfoBox().cancelCallback();
}

BaseLayer::Question BaseLayer::closeInfoBox() {
    // Needs an open question, as back() on an empty vector is undefined. The entry is gone before
    // its callback runs, so the callback may open a new box.
    Question question = std::move(openQuestions.back());
    openQuestions.pop_back();
    question.infoShield->removeFromParent();
    return question;
}

void BaseLayer::analyticsEvent(Enum_AnalyticsId id) {
    analyticsEvent(static_cast<int>(id));
}

void BaseLayer::analyticsEvent(int id) {
    Analytics::getInstance().event(std::to_string(id));
}

void BaseLayer::analyticsStartLevel(int level) {
    Analytics::getInstance().startLevel(std::to_string(level));
}

void BaseLayer::analyticsFinishLevel(int level) {
    Analytics::getInstance().finishLevel(std::to_string(level));
}

void BaseLayer::analyticsFailLevel(int level) {
    Analytics::getInstance().failLevel(std::to_string(level));
}

void changeScene(Scene* next) {
    Stage::getInstance().fadeTo(next, kSceneFadeSeconds);
}

}  // namespace peach
