/*
 * Shows the prize of a won mini-game in two taps. The constructor lays out the fruit with its
 * stars and a closed box, then waits. The first tap opens the box and reveals the amount, and the
 * second removes the panel and runs the callback. The prize is only read here; the profile is not
 * touched.
 */
#include "special/common/RewardBoxPanel.h"

#include "foundation/data/GameDateManager.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/ShieldLayer.h"
#include "platform/animation/Animations.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

namespace z {
constexpr int kGlow = -1;
constexpr int kBox = 2;
constexpr int kFruit = 20;
}  // namespace z

constexpr Vec2 kFruitPlace{55, 150};
constexpr Vec2 kBoxPlace{285, 60};
constexpr float kBoxScale = 0.8f;
constexpr Vec2 kGlowPlace{-15, -120};
constexpr float kGlowScale = 0.6f;

constexpr float kNewStarDelay = 0.3f;
constexpr float kNewStarScale = 2;
constexpr float kNewStarSeconds = 0.2f;
constexpr Vec2 kJolt{0, -1};
constexpr float kJoltSeconds = 0.03f;
constexpr float kRevealSeconds = 0.5f;

/// The star that this win has added falls into its socket, and the screen jolts as it lands.
void dropIn(Node& star) {
    const auto jolt = [] {
        Stage::getInstance().getRunningScene()->run(
            sequence(moveBy(kJolt, kJoltSeconds), moveBy(-kJolt, kJoltSeconds)));
    };
    star.setScale(kNewStarScale);
    // The jolt comes half a second after the start: 0.3 seconds of delay, then 0.2 in which the
    // star shrinks from double size.
    star.run(sequence(delay(kNewStarDelay), show(), scaleTo(1, kNewStarSeconds), call(jolt)));
}

}  // namespace

RewardBoxPanel::RewardBoxPanel(const TrialPrize& prize, Callback onClosed)
    : closedCallback(std::move(onClosed)), isGolden(prize.boxSize == Enum_DropType::Gold) {
    addChild(make<ShieldLayer>())->setBlocking(false);
    const Widget* panel = addChild(loadLayout("FruitUI/specialEnd.json"))->find("Panel_5");
    panel->find("stopLayer")->setVisible(false);
    // showFruit, showBox and openBox all work on this board, so it has to be set before they run.
    board = panel->find("winLayer");
    board->setVisible(true);

    showFruit(prize);
    showBox(prize);
    awaitTap([this] { openBox(); });
}

void RewardBoxPanel::showFruit(const TrialPrize& prize) {
    board->addChildAt(kFruitPlace, make<Armature>(GameDateManager::getFruitNameStr(prize.fruit), "stand"), z::kFruit);
    board->find("raised")->setVisible(prize.fruitRaised);
    for (int index = 1; index <= prize.starIndex; ++index) {
        Widget* star = board->find(Tool::formatString("starBG%d/star", index));
        // Only the last star drops in, even if the fruit was several levels lower: with a
        // starIndex of 3, stars 1 and 2 show at once and star 3 falls.
        if (prize.fruitRaised && index == prize.starIndex) {
            dropIn(*star);
        } else {
            star->setVisible(true);
        }
    }
}

void RewardBoxPanel::showBox(const TrialPrize& prize) {
    Animations::getInstance().load("moneyTree/moneyTree");
    rewardBox = board->addChildAt(kBoxPlace, make<Armature>("moneyTree", isGolden ? "goldBox1" : "silverBox"), z::kBox);
    rewardBox->setScale(kBoxScale);

    // The glyph after the 9 is the multiplication sign.
    auto* label = board->find<TextAtlas>("rewardNum");
    label->setText(Tool::formatString(":%d", prize.rewardAmount));
    // The middle of the label, at height 0. If that is x 50, the icon goes to 50 and the glow, 15
    // to the left, to 35.
    const Vec2 foot{label->getSize().centre().x, 0};
    auto* icon = label->find<ImageView>("rewardIcon");
    icon->setPicture(prize.rewardIcon);
    icon->setX(foot.x);
    label->addChildAt(foot + kGlowPlace, make<Armature>("moneyTree", "BGEffect_2"), z::kGlow)->setScale(kGlowScale);
    // The icon and the glow are children of the label, so a scale of 0 hides all three until
    // openBox grows them together.
    label->setScale(0);
    rewardLabel = label;
}

void RewardBoxPanel::openBox() {
    playSound(Sfx::ChestOpen);
    rewardBox->play(isGolden ? "normalGoldBoxOpen" : "normalSilverBoxOpen");
    rewardLabel->run(scaleTo(1, kRevealSeconds));
    for (const auto hint : {"mystery", "openHint"}) board->find(hint)->setVisible(false);
    board->find("closeHint")->setVisible(true);
    // Asked for only now, so no tap can close the panel before the box has been opened.
    awaitTap([this] { close(); });
}

void RewardBoxPanel::close() {
    removeFromParent();
    closedCallback();
}

}  // namespace peach
