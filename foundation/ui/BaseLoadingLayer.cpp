/*
 * Runs a loading screen as a chain of short timed steps: init builds the screen and asks for the
 * first one, and each call of loading moves the bar on and asks for the next. The base neither
 * ends the chain nor sets nextScene. Both are left to the subclass, which must have set nextScene
 * before it calls enterNextScene.
 */
#include "foundation/ui/BaseLoadingLayer.h"

#include <array>

#include "foundation/data/Tool.h"
#include "foundation/sound/SoundManager.h"
#include "platform/animation/Animations.h"
#include "platform/core/Random.h"
#include "platform/graphics/Pictures.h"
#include "platform/nodes/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LoadingBar.h"

namespace peach {
namespace {

constexpr int kSceneTag = 1000;
constexpr float kFirstStepDelay = 1;
constexpr float kStepSeconds = 0.01f;

constexpr std::array kBosses{"baiGuJing", "hongHaiEr", "jinJiao", "niuMoWang", "yinJiao"};
constexpr Vec2 kBossPosition{240, 520};

constexpr int kTipCount = 22;
constexpr Vec2 kTipPosition{240, 291};

}  // namespace

void BaseLoadingLayer::init() {
    purgeCaches();
    SoundManager::getInstance().stopBackgroudMusic();

    panel = addChild(loadLayout("FruitUI/loading.json"))->find("Panel_4");
    loadingBar = panel->find<LoadingBar>("loadingProgress");
    loadingBar->setPercent(0);
    beginLoadingAfter(kFirstStepDelay);
    addBoss();
    addTip();
    // The screen's own pictures go with it. What it loads from now on is kept for the next screen.
    purgeCaches();
}

Scene* BaseLoadingLayer::wrapInScene(BaseLoadingLayer* layer) {
    auto* scene = make<Scene>(layer);
    scene->setTag(kSceneTag);
    return scene;
}

void BaseLoadingLayer::loading() {
    // The count rises before it is shown, so the first step shows 1, while an override that works
    // before calling the base still reads 0 there.
    loadingBar->setPercent(static_cast<float>(++loadingCount));
    beginLoadingAfter(kStepSeconds);
}

void BaseLoadingLayer::beginLoadingAfter(float seconds) {
    // Each call adds a chain of its own, and two at once would fill the bar twice as fast.
    run(after(seconds, [this] { loading(); }));
}

void BaseLoadingLayer::enterNextScene() {
    freeMemory();
    changeScene(nextScene);
}

void BaseLoadingLayer::addBoss() {
    addArmatureAt(kBossPosition, make<Armature>(loadRandomBoss(), "stand"), this);
}

void BaseLoadingLayer::addTip() {
    // A draw of 0 gives the key tips1, and a draw of 21 gives tips22.
    const std::string key = Tool::formatString("tips%d", randomScaled(kTipCount) + 1);
    auto* tip = addChildAt(kTipPosition, make<Label>(Tool::readXmlString("fonts/loadTips.xml", key), 15));
    tip->setAlignment(HAlign::Center);
}

std::string loadRandomBoss() {
    const char* boss = kBosses[randomBelow(kBosses.size())];
    // Registered before the name is returned, because addBoss builds an Armature from it straight
    // away.
    Animations::getInstance().load(Tool::formatString("monsterAnimation/%s", boss));
    return boss;
}

void purgeCaches() {
    Animations::getInstance().clear();
    Pictures::getInstance().clear();
}

}  // namespace peach
