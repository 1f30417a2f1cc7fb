/*
 * Builds the battle's heads-up display from one layout and keeps pointers to the widgets that
 * change. The init methods look these up first; after that the setters copy counts and money from
 * the battle's userInfo into them, so a change there shows only once setProps or setMoney is
 * called. Prop buttons carry their prop as their tag, and the mammon button is kept apart from the
 * sold ones. In timed mode startClock sets off a tick each second, which counts secondsLeft down,
 * raises the warning and at zero ends the battle.
 */
#include "battle/hud/GameIconLayer.h"

#include "battle/popups/PauseLayer.h"
#include "battle/props/PropRules.h"
#include "battle/scene/Depths.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/Lands.h"
#include "battle/state/GamingDate.h"
#include "foundation/data/GetRandomGoods.h"
#include "foundation/data/GuideInfo.h"
#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Fitting.h"
#include "foundation/ui/Routes.h"
#include "platform/core/Random.h"
#include "platform/nodes/Sprite.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LoadingBar.h"
#include "platform/widgets/TextAtlas.h"

namespace peach {
namespace {

constexpr int kPropButtonZ = 10;
constexpr int kSelectionTag = 999;
constexpr float kProgressPixelsPerPercent = 1.7f;
constexpr Vec2 kMarkAtZero{-10, -7};
constexpr float kHintRestSeconds = 30;
constexpr int kHintBeats = 8;  ///< in each the button jumps up and then back, without a swell between
constexpr float kHintBeatSeconds = 0.2f;
constexpr float kHintSwell = 1.1f;
constexpr int kWarningSeconds = 10;
constexpr int kWavePrompts = 4;
constexpr float kPurseRoom = 96;  ///< between a purse's icon and its right end

/// The time border's tag tells which of its two pictures comes next.
constexpr int kFirstFlash = 1;
constexpr int kSecondFlash = 2;

}  // namespace

void GameIconLayer::init() {
    battle().gameIconLayer = this;
    panel = addChild(loadLayout("FruitUI/gameIcon.json"))->find("Panel_89");

    background = panel->find<ImageView>("background");
    background->setPicture(backgroundOf(Land::BlossomValley));
    copperLabel = panel->find<TextAtlas>("copperBorder/copper");
    goldLabel = panel->find<TextAtlas>("goldBorder/gold");
    // Until this assignment the display holds null pointers, so setComboNum must not be called
    // before init.
    comboDisplay = ComboDisplay(*panel);

    timeBorder = panel->find<ImageView>("timeBorder");
    timeBorder->setTag(kFirstFlash);
    timeBorder->setVisible(battle().isTimed());
    timePrompt = panel->find("timePrompt");
    timePrompt->setVisible(false);

    Widget* stop = panel->find("stop");
    stop->onClick(this, &GameIconLayer::touStop);
    stop->setVisible(!routes().haveGuide(Enum_GuideState::PvpGuide));

    // The order matters: initInfo writes to labels that initPropButtons has to find first, and
    // initTimedMode looks inside timeBorder.
    initProgressBar();
    initPropButtons();
    if (battle().isTimed()) initTimedMode();
    initInfo();
}

void GameIconLayer::initProgressBar() {
    Widget* border = panel->find("monsterProgressBorder");
    // Timed mode only hides the border. The bar and its mark are still looked up, so
    // setMonsterLoadingBar works in both modes.
    border->setVisible(!battle().isTimed());
    monsterProgress = border->find<LoadingBar>("monsterProgress");
    progressMark = border->find("mark");
    progressMark->setAnchor(anchor::kBottomLeft);
    setMonsterLoadingBar(LoadingBar::kFull);
}

void GameIconLayer::initPropButtons() {
    for (const Enum_PropsName prop : kSoldProps) {
        auto* button = panel->find<ImageView>(Tool::formatString("props_%d", toInt(prop)));
        button->setPicture(GetRandomGoods::getPropsFile(prop));
        button->setZOrder(kPropButtonZ);
        button->setTag(toInt(prop));
        // The maps get entries for the props in kSoldProps alone. Whatever isSoldInBattle accepts
        // must be among them, or at() in getPropButton throws.
        propButtons[prop] = button;
        propCounts[prop] = button->find<TextAtlas>("num");
        propPrices[prop] = button->find("pricePic");
    }
    ultimateButton = panel->find<ImageView>("ultimateSkill");
    ultimateButton->setPicture(GetRandomGoods::getPropsFile(Enum_PropsName::Mammon));
    ultimateButton->setTag(toInt(Enum_PropsName::Mammon));
    ultimateCount = ultimateButton->find<TextAtlas>("num");
}

// The clock digits, the score label and the wave prompt stay null unless this has run, so
// startClock, setScore and announceWave belong to timed mode.
void GameIconLayer::initTimedMode() {
    minutesText = timeBorder->find<TextAtlas>("minutes");
    secondsText = timeBorder->find<TextAtlas>("seconds");
    showClock();

    auto* title = addChildAt({270, 825}, make<Sprite>("FruitUI/game/scoreTitle.png"));
    scoreLabel = make<TextAtlas>("0", "FruitUI/number_1.png", Size{19, 30});
    // Anchored at its right end, the score grows to the left as it gains digits.
    scoreLabel->setAnchor(anchor::kRight);
    title->addChildAt({170, title->getSize().height / 2}, scoreLabel);

    wavePrompt = addArmatureAt(screen::kCentre + Vec2{0, 100}, make<Armature>("pvpPrompt"), this);
}

void GameIconLayer::initInfo() {
    background->setVisible(false);
    setProps();
    setMoney();
}

// A sold prop shows either its stock or its price: with 3 left the label reads 3 and the price is
// hidden, with 0 the price takes its place. The mammon button has no price, so its plate comes and
// goes with the count.
void GameIconLayer::setProps() {
    const auto showStock = [](TextAtlas& label, Enum_PropsName prop) {
        const int stock = battle().userInfo.props[prop].count;
        label.setNumber(stock);
        label.setVisible(stock > 0);
    };
    for (const auto& [prop, label] : propCounts) {
        showStock(*label, prop);
        // This reads the visibility that showStock has just set, so it must come after that call.
        propPrices[prop]->setVisible(!label->isVisible());
    }
    showStock(*ultimateCount, Enum_PropsName::Mammon);
    ultimateButton->find("plate")->setVisible(ultimateCount->isVisible());
}

void GameIconLayer::setMoney() {
    const auto show = [](TextAtlas& purse, int amount) {
        purse.setNumber(amount);
        // The scale is worked out anew for each amount, since the width changes with the number of
        // digits.
        purse.setScale(scaleToFit(purse, kPurseRoom));
    };
    show(*copperLabel, battle().userInfo.copper);
    show(*goldLabel, battle().userInfo.gold);
}

void GameIconLayer::setMonsterLoadingBar(float percent) {
    monsterProgress->setPercent(percent);
    // The mark follows the end of the bar: at 50 percent x is -10 + 50 * 1.7 = 75, at 100 percent
    // it is 160.
    progressMark->setPosition(kMarkAtZero + Vec2{percent * kProgressPixelsPerPercent, 0});
}

// Any prop that is not sold in battle gets the mammon button.
ImageView& GameIconLayer::getPropButton(Enum_PropsName prop) const {
    return isSoldInBattle(prop) ? *propButtons.at(prop) : *ultimateButton;
}

// Returns the first button in the order of kBattleProps that covers the point, or null if none
// does.
ImageView* GameIconLayer::findPropButtonAt(Vec2 point) const {
    for (const Enum_PropsName prop : kBattleProps) {
        if (getPropButton(prop).covers(point)) return &getPropButton(prop);
    }
    return nullptr;
}

void GameIconLayer::selsectProps(bool selected, ImageView& button) {
    // Removing the old frame first keeps a button that is selected twice from carrying two.
    button.removeChildByTag(kSelectionTag);
    if (!selected) return;
    const char* frame =
        &button == ultimateButton ? "FruitUI/game/ultimateSkillBorder_2.png" : "FruitUI/game/propsBorder.png";
    button.addChild(make<Sprite>(frame), 0, kSelectionTag)->setAnchor(anchor::kBottomLeft);
}

void GameIconLayer::showFinger(bool show) {
    if (!show) {
        ultimateButton->stopAllActions();
        // Stopping in the middle of a beat could leave the button swollen.
        ultimateButton->setScale(1);
    } else if (fingerReady) {
        // Further calls do nothing until FingerTimer sets the flag again. Hiding the hint does not
        // set it, so a hint cut short still uses up its turn.
        fingerReady = false;
        schedule(&GameIconLayer::FingerTimer, kHintRestSeconds);
        // The scalings take no time, so a beat lasts 0.2 + 0.2 seconds and the eight of them 3.2
        // seconds.
        ultimateButton->run(repeat(kHintBeats, sequence(delay(kHintBeatSeconds), scaleTo(kHintSwell, 0),
                                                        delay(kHintBeatSeconds), scaleTo(1, 0))));
    }
}

void GameIconLayer::touStop() {
    GameScene& scene = *battle().gameScene;
    // The tag lookup keeps a second tap from stacking another pause panel on the first.
    if (battle().touchBusy || scene.getChildByTag(scene_tag::kPausePanel)) return;
    playSound(Sfx::ButtonClick);
    scene.addChild(make<PauseLayer>(), scene_z::kPausePanel, scene_tag::kPausePanel);
    scene.pauseGame();
}

void GameIconLayer::startClock() {
    schedule(&GameIconLayer::pvpCountdown, 1);
}

void GameIconLayer::setScore(int score) {
    scoreLabel->setNumber(score);
}

void GameIconLayer::announceWave() {
    // Picks one of the movements prompt_1 to prompt_4.
    wavePrompt->play(Tool::formatString("prompt_%d", randomBelow(kWavePrompts) + 1));
}

void GameIconLayer::pvpCountdown() {
    --secondsLeft;
    showClock();
    // The test for equality raises the warning once, at 10. The next line then refreshes the
    // number on every tick from 10 down to 0.
    if (secondsLeft == kWarningSeconds) warnOfTheEnd();
    if (secondsLeft <= kWarningSeconds) timePrompt->find<TextAtlas>("num")->setNumber(secondsLeft);
    if (secondsLeft > 0) return;

    // Both timers stop before the battle is told to end, so the count cannot run below zero or end
    // it twice.
    unschedule(&GameIconLayer::pvpFlash);
    unschedule(&GameIconLayer::pvpCountdown);
    battle().gameScene->gameIsEnd(false);
}

void GameIconLayer::showClock() {
    // With 299 seconds left this writes 59 here and 04 into secondsText. The fields are named
    // after the layout's widgets, so putting the operands in the order of the names would swap the
    // digits on screen.
    minutesText->setText(Tool::formatString("%02d", secondsLeft % 60));
    secondsText->setText(Tool::formatString("%02d", secondsLeft / 60));
}

void GameIconLayer::warnOfTheEnd() {
    schedule(&GameIconLayer::pvpFlash, 0.33f);

    auto* red = addChild(make<Sprite>("FruitUI/game/red.png"));
    red->setAnchor(anchor::kBottomLeft);
    // Ten rounds of half a second out and half a second in fill the ten seconds that remain.
    red->run(repeat(kWarningSeconds, sequence(fadeOut(0.5f), fadeIn(0.5f))));

    timePrompt->setVisible(true);
    timePrompt->setScale(0);
    timePrompt->run(scaleTo(1, 0.5f));
}

void GameIconLayer::pvpFlash() {
    // The tag holds the number of the picture to load now. The first call loads timeBorder_1.png
    // and leaves 2 for the next, and so on in turn.
    const int flash = timeBorder->getTag();
    timeBorder->setPicture(Tool::formatString("FruitUI/game/timeBorder_%d.png", flash));
    timeBorder->setTag(flash == kFirstFlash ? kSecondFlash : kFirstFlash);
}

}  // namespace peach
