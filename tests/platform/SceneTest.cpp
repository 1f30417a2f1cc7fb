/*
 * Drives the stage frame by frame, without a window, and checks timers, actions, touches, keys,
 * scene changes and notifications. Most tests write what happens into `heard` and compare its
 * order. The raw pointers rest on the stage's ownership: a node without a holder lives until the
 * frame ends, so a test holds a Ref or Weak where a node may die earlier than its last use.
 * Singletons are destroyed after each test, so that none inherits another's stage.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/Notifications.h"
#include "platform/scene/Stage.h"

namespace peach {
namespace {

using testing::ElementsAre;

/// Counts its timer's calls, and does on each what the test asks.
class Ticker final : public Node {
public:
    using Node::setPosition;

    void tick() {
        ++ticks;
        onTick();
    }

    // Counts calls that come through the virtual method, to show that actions move a node without
    // it.
    void setPosition(float x, float y) override {
        ++placings;
        Node::setPosition(x, y);
    }

    int ticks = 0;
    int placings = 0;
    std::function<void()> onTick = [] {};
};

class SceneGraph : public testing::Test {
protected:
    SceneGraph() { stage.run(scene); }
    ~SceneGraph() override { destroySingletons(); }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) stage.step();
    }

    void tap() {
        stage.touch(TouchPhase::Began, {});
        stage.touch(TouchPhase::Ended, {});
    }

    /// A node that notes in `heard` when a touch begins and ends.
    Node* addListener(Node* parent, const std::string& name, int z, bool swallows = false) {
        Node* listening = parent->addChild(make<Node>(), z);
        // The comma makes the handler return true after the note, which claims the touch, so that
        // its end is reported too.
        listening->listenToTouches({.began = [=, this](const Touch&) { return heard.push_back(name), true; },
                                    .ended = [=, this](const Touch&) { heard.push_back(name + " ended"); },
                                    .swallows = swallows});
        return listening;
    }

    Action note(const std::string& what) {
        return call([=, this] { heard.push_back(what); });
    }

    Stage& stage = Stage::getInstance();
    Scene* scene = make<Scene>();
    Ticker* node = scene->addChild(make<Ticker>());
    std::vector<std::string> heard;
};

TEST_F(SceneGraph, TimersKeepExactTime) {
    constexpr int kMinute = 60 * kFramesPerSecond;
    // An interval of 0 means once a frame. At 0.01 s some frames must bring two calls, since there
    // are 6000 calls in 3600 frames.
    for (const auto& [interval, callsInAMinute] :
         {std::pair{0.f, 3600}, {0.01f, 6000}, {0.0333333f, 1800}, {0.1f, 600}, {1.f, 60}}) {
        Ticker* ticker = scene->addChild(make<Ticker>());
        ticker->schedule(&Ticker::tick, interval);
        // One frame short of the minute the last call is still due, so a timer that runs ahead
        // fails as well as one that lags.
        frames(kMinute - 1);
        EXPECT_LT(ticker->ticks, callsInAMinute) << interval;
        frames(1);
        EXPECT_EQ(ticker->ticks, callsInAMinute) << interval;
    }
}

TEST_F(SceneGraph, SchedulingARepeatingTimerAgainKeepsItsPhase) {
    node->schedule(&Ticker::tick, 0.1f);
    frames(5);
    node->schedule(&Ticker::tick, 0.1f);
    // 0.1 s is six frames, and this is the sixth since the first call. A restarted timer would
    // need five more.
    frames(1);
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(SceneGraph, SchedulingAOneShotAgainRestartsItEvenFromInside) {
    node->scheduleOnce(&Ticker::tick, 0.1f);
    frames(5);
    node->scheduleOnce(&Ticker::tick, 0.1f);
    frames(5);
    EXPECT_EQ(node->ticks, 0);

    node->onTick = [&] {
        if (node->ticks == 1) node->scheduleOnce(&Ticker::tick, 0.1f);
    };
    // The first of these frames completes the six since the restart and fires the timer, which
    // arms itself again. The other five are one too few for the second call.
    frames(6);
    EXPECT_EQ(node->ticks, 1);
    frames(60);
    EXPECT_EQ(node->ticks, 2);
}

TEST_F(SceneGraph, ATimerThatIsStoppedPausedOrRemovedDoesNotFireAgainInThatFrame) {
    const std::function<void(Ticker&)> interruptions[] = {[](Ticker& ticker) { ticker.unschedule(&Ticker::tick); },
                                                          &Ticker::pause, &Ticker::removeFromParent};
    for (const auto& interrupt : interruptions) {
        // The Ref keeps the ticker readable after it has been removed from its parent.
        const Ref ticker = scene->addChild(make<Ticker>());
        ticker->onTick = [&] { interrupt(*ticker); };
        // Some 16 calls fall due within one frame, and the first must prevent the rest.
        ticker->schedule(&Ticker::tick, 0.001f);
        frames(3);
        EXPECT_EQ(ticker->ticks, 1);
    }
}

TEST_F(SceneGraph, PausingConcernsOneNodeDoesNotNestAndOutlastsEnteringTheStage) {
    Ticker* parent = make<Ticker>();
    parent->addChild(node);
    parent->schedule(&Ticker::tick);
    node->schedule(&Ticker::tick);
    parent->pause();
    parent->pause();
    scene->addChild(parent);
    frames(2);
    EXPECT_EQ(parent->ticks, 0);
    EXPECT_EQ(node->ticks, 2);

    // One resume undoes both pauses.
    parent->resume();
    frames(1);
    EXPECT_EQ(parent->ticks, 1);
}

TEST_F(SceneGraph, ANodeLivesToTheEndOfTheFrameInWhichItLosesItsLastHolder) {
    const Weak untaken = make<Node>();
    const Weak child = node->addChild(make<Node>());
    // The removal takes the child off the stage with its parent, so the rest of its sequence is
    // not heard.
    child->run(sequence(call([&] { node->removeFromParent(); }), note("after the removal")));
    scene->run(call([&] { heard.push_back(child && untaken ? "alive" : "gone"); }));
    frames(1);
    EXPECT_THAT(heard, ElementsAre("alive"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(untaken);
}

TEST_F(SceneGraph, AChainThatRearmsItselfTakesOneStepAFrame) {
    int steps = 0;
    std::function<void()> chain = [&] {
        ++steps;
        // The delay is shorter than a frame. If the time left over went to the new action, some
        // frames would take two steps.
        node->run(after(0.01f, chain));
    };
    node->run(after(0.01f, chain));
    frames(10);
    EXPECT_EQ(steps, 10);
}

TEST_F(SceneGraph, StepsFollowEachOtherWithoutLosingTime) {
    // The moves take 50 × 0.02 = 1 s and the spawn as long as its longer part, 0.5 s: 90 frames in
    // all. A move lasts 1.2 frames, so rounding each up to whole frames would take 100 for the
    // moves alone.
    node->run(sequence(repeat(50, moveBy({0, 2}, 0.02f)), spawn(fadeOut(0.25f), scaleTo(3, 0.5f)), note("done")));
    frames(89);
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_EQ(node->getPosition(), (Vec2{0, 100}));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScale(), (Vec2{3, 3}));
}

TEST_F(SceneGraph, MovementsAddUpAndBypassSetPosition) {
    node->run(moveBy({100, 0}, 1));
    node->run(jumpBy({0, 0}, 40, 1));
    frames(30);
    // Halfway, the jump is at its full height of 40 while the other movement has covered 50.
    EXPECT_LT(node->getPosition().distanceTo({50, 40}), 0.01f);
    frames(30);
    EXPECT_LT(node->getPosition().distanceTo({100, 0}), 0.01f);
    EXPECT_EQ(node->placings, 0);
}

TEST_F(SceneGraph, ASequenceWaitsWhenItsOwnCallbackPausesTheNode) {
    node->run(sequence(call([&] { node->pause(); }), note("went on")));
    frames(5);
    EXPECT_TRUE(heard.empty());
    node->resume();
    frames(1);
    EXPECT_THAT(heard, ElementsAre("went on"));
}

TEST_F(SceneGraph, AnEndlessRoundWithoutDurationComesOnceAFrame) {
    // A round that takes no time would otherwise repeat without end inside one frame.
    node->run(repeatForever(note("round")));
    frames(3);
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(SceneGraph, TouchesGoFromFrontToBackUntilOneIsSwallowed) {
    addListener(scene, "hidden by the wall", 0);
    addListener(scene, "wall", 1, true);
    Node* parent = addListener(scene, "parent", 2);
    addListener(parent, "behind", -1);
    addListener(parent, "invisible", 0)->setVisible(false);
    addListener(parent, "paused", 0, true)->pause();
    addListener(scene, "sunk", 3)->setZOrder(0);

    stage.touch(TouchPhase::Began, {});
    // A child with negative z comes after its parent, others before it. Being invisible does not
    // stop a listener, but being paused does, and then it swallows nothing. "sunk" goes by its new
    // z, behind the wall.
    EXPECT_THAT(heard, ElementsAre("invisible", "parent", "behind", "wall"));

    heard.clear();
    parent->removeFromParent();
    frames(1);
    stage.touch(TouchPhase::Ended, {});
    // The end goes to those who claimed the beginning and are still on the stage.
    EXPECT_THAT(heard, ElementsAre("wall ended"));
}

TEST_F(SceneGraph, AKeyGoesToThoseWhoListenedWhenItCame) {
    scene->pause();
    scene->listenToKeys([this](KeyCode) { heard.emplace_back("screen"); });
    Node* panel = scene->addChild(make<Node>());
    panel->listenToKeys([this, panel](KeyCode) {
        heard.emplace_back("panel");
        scene->resume();
        panel->removeFromParent();
    });
    Node* doomed = scene->addChild(make<Node>(), -1);
    doomed->listenToKeys([this](KeyCode) { heard.emplace_back("doomed"); });
    // It stands in front, so it removes `doomed` before the key gets there. No frame runs between
    // the two keys, so `doomed` still exists when it is removed a second time.
    scene->addChild(make<Node>(), 1)->listenToKeys([doomed](KeyCode) { doomed->removeFromParent(); });

    stage.releaseKey(KeyCode::Back);
    // The scene was paused when the key came; that the panel resumes it meanwhile does not count.
    EXPECT_THAT(heard, ElementsAre("panel"));
    stage.releaseKey(KeyCode::Back);
    EXPECT_THAT(heard, ElementsAre("panel", "screen"));
}

TEST_F(SceneGraph, InAFadeBothScenesRunNoInputArrivesAndTheLaterRequestWins) {
    const Weak first = scene;
    const Weak overruled = make<Scene>();
    Scene* second = make<Scene>();
    addListener(scene, "first", 0);
    addListener(second, "second", 0);
    stage.fadeTo(overruled, 1);
    stage.fadeTo(second, 1);

    // After exactly the second that the fade lasts, both scenes are still there; the next frame
    // ends it.
    frames(kFramesPerSecond);
    tap();
    EXPECT_TRUE(first->isOnStage() && second->isOnStage());
    EXPECT_FALSE(overruled);

    frames(1);
    tap();
    EXPECT_FALSE(first);
    EXPECT_THAT(heard, ElementsAre("second", "second ended"));
}

TEST_F(SceneGraph, TheOverlayOutlastsChangesOfSceneHearsNoTouchAndGoesWithTheStagesClearing) {
    Node* above = addListener(&stage.getOverlay(), "overlay", 0, true);
    const Weak kept = above;
    above->run(repeatForever(note("overlay runs")));
    stage.run(make<Scene>());
    stage.fadeTo(make<Scene>(), 1);
    frames(2 * kFramesPerSecond);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(above->isOnStage());

    heard.clear();
    addListener(stage.getRunningScene(), "next scene", 0);
    tap();
    frames(1);
    // The overlay's listener would swallow the touch if it were asked.
    EXPECT_THAT(heard, ElementsAre("next scene", "next scene ended", "overlay runs"));

    stage.clear();
    frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(SceneGraph, ObserversThatLeftOrDiedHearNothing) {
    // Nobody takes this node, so it dies with the frame below, before anything is posted.
    Node* doomed = make<Node>();
    Notifications::observe(doomed, "news", [&] { heard.emplace_back("doomed"); });
    Notifications::observe(scene, "news", [&](Node* sender) {
        heard.emplace_back("scene");
        Notifications::stopObserving(sender, "news");
    });
    Notifications::observe(node, "news", [&] { heard.emplace_back("node"); });
    frames(1);

    Notifications::post("other news");
    // The scene observed first, and its handler takes the sender off the list before the sender's
    // own turn.
    Notifications::post("news", node);
    EXPECT_THAT(heard, ElementsAre("scene"));
}

}  // namespace
}  // namespace peach
