/*
 * Loads a small wolf animation from a written file, plays it frame by frame and checks the events
 * it reports, the pixels it draws and the messages it logs. The fixture collects events and the
 * end of a movement in one list, so their order can be compared as well. Time moves on through
 * `frames` alone, at 60 to the second, which makes 0.1 seconds 6 frames. The last test needs no
 * scene and works out single values of a track.
 */
#include "platform/animation/Animations.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Track.h"
#include "tests/platform/StagedTest.h"

namespace peach {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kGreen{0, 255, 0};

/// The arm is listed, and so drawn, before its parent. It lies to the right of the body, and the halo above.
constexpr std::string_view kWolf = R"({
  "box": [-10, 0, 20, 20],
  "bones": [
    {"name": "arm", "parent": "body", "pivot": [10, 10], "picture": "green.png", "at": [20, 0]},
    {"name": "body", "picture": "white.png", "at": [-10, 0]},
    {"name": "halo", "parent": "body", "hidden": true, "picture": "green.png", "at": [-10, 60]}
  ],
  "movements": {
    "walk": {"duration": 0.5, "loop": true, "events": [[0.5, "right"], [0, "left"]]},
    "attack": {"duration": 0.2, "events": [[0.1, "hit"], [0.1, "growl"], [0.2, "end"]]},
    "leap": {"duration": 1, "show": ["halo"], "bones": {
      "body": {"x": [[0, 0], [1, 200, "linear"]]},
      "arm": {"rotation": [[0, 0], [0.5, 90]], "visible": [[0, 1], [0.9, 0]]}
    }}
  }
})";

// Puts one wolf at (100, 100) on the stage; the expected pixels and world positions are counted
// from there.
class Armatures : public StagedTest {
protected:
    Armatures() {
        writeSquare("white.png", colors::kWhite);
        writeSquare("green.png", kGreen);
        writeAsset("cast/wolf.anim", kWolf);
        // The animation has to be loaded before the armature is made, since the armature looks it
        // up by name.
        Animations::getInstance().load("cast/wolf");
        wolf = scene->addChildAt({100, 100}, make<Armature>("wolf"));
        // The event is noted before `onHit` runs, so a handler that replays, pauses or removes the
        // wolf still leaves its hit in the list.
        wolf->onFrameEvent([this](std::string_view event) {
            heard.emplace_back(event);
            if (event == "hit") onHit();
        });
        wolf->onMovementEnd([this] { heard.emplace_back("over"); });
    }

    Armature* wolf;
    // Lets a test act from inside the event handler. It starts as a function that does nothing,
    // because calling an empty std::function throws.
    std::function<void()> onHit = [] {};
};

TEST_F(Armatures, EventsComeOnTheirFrameAndAMovementEndsOnce) {
    wolf->play("attack");
    // The hit is due at 0.1 seconds, which is frame 6, so five frames bring nothing. Events of the
    // same moment come in the order of the file, and the end of the movement is reported after its
    // last event.
    frames(5);
    EXPECT_THAT(heard, IsEmpty());
    frames(1);
    EXPECT_THAT(heard, ElementsAre("hit", "growl"));
    frames(60);
    EXPECT_THAT(heard, ElementsAre("hit", "growl", "end", "over"));
    EXPECT_FALSE(wolf->isPlaying());
}

TEST_F(Armatures, EachEventFiresOncePerPassAtAnySpeed) {
    // Ten seconds of a movement of 0.5 seconds make 20 passes times the speed. At 100 a single
    // frame spans more than three passes, and none of their events may be lost. The event at time
    // 0 also opens the pass that has just begun, hence one more of it, even at speed 0.
    for (const auto& [speed, passes] : {std::pair{0.f, 0}, {0.5f, 10}, {1.f, 20}, {1.3f, 26}, {100.f, 2000}}) {
        heard.clear();
        wolf->setSpeedScale(speed);
        wolf->play("walk");
        frames(10 * kFramesPerSecond);
        EXPECT_EQ(std::ranges::count(heard, "right"), passes) << speed;
        EXPECT_EQ(std::ranges::count(heard, "left"), passes + 1) << speed;
    }
}

TEST_F(Armatures, TheCallerMayChooseTheLoopAndTheFirstFrame) {
    // The walk lasts 30 frames, so 20 frames from frame 10 reach its end. The event at 0 lies
    // before the start and is skipped, and the caller's choice overrides the loop in the file.
    wolf->playFrom("walk", 10, Loop::Once);
    frames(20);
    EXPECT_THAT(heard, ElementsAre("right", "over"));

    // The attack takes 12 frames and does not loop in the file; 36 frames make three passes.
    wolf->play("attack", Loop::Forever);
    frames(36);
    EXPECT_EQ(std::ranges::count(heard, "end"), 3);
}

TEST_F(Armatures, AHandlerThatPlaysAgainOrRemovesDropsTheRemainingEvents) {
    // At this speed the whole attack fits into one frame. The replay drops the rest of the old
    // pass and waits for the next frame; if it went on within the same one, the handler would call
    // itself up without end.
    wolf->setSpeedScale(100);
    onHit = [this] { wolf->play("attack"); };
    wolf->play("attack");
    frames(2);
    EXPECT_THAT(heard, ElementsAre("hit", "hit"));

    onHit = [this] { wolf->removeFromParent(); };
    frames(2);
    EXPECT_THAT(heard, ElementsAre("hit", "hit", "hit"));
}

TEST_F(Armatures, APauseHoldsEventsBackAndAStopIsForGood) {
    // The growl is due at the same moment as the hit, yet the pause set by the hit's handler holds
    // it back until playback is resumed.
    onHit = [this] { wolf->pausePlayback(); };
    wolf->play("attack");
    frames(60);
    EXPECT_THAT(heard, ElementsAre("hit"));

    wolf->resumePlayback();
    frames(1);
    wolf->stopPlayback();
    // Resuming undoes a pause but not a stop, so the end of the attack is not heard.
    wolf->resumePlayback();
    frames(60);
    EXPECT_THAT(heard, ElementsAre("hit", "growl"));

    wolf->play("attack");
    wolf->pausePlayback();
    // Playing a movement also lifts the pause set before it, or the walk's first event would not
    // come.
    wolf->play("walk");
    frames(1);
    EXPECT_EQ(heard.back(), "left");
}

TEST_F(Armatures, BonesFollowTheirParentsAndTakeTheTint) {
    EXPECT_EQ(colorAt({100, 110}), colors::kWhite);
    EXPECT_EQ(colorAt({130, 110}), kGreen);
    EXPECT_EQ(colorAt({100, 170}), colors::kBlack);

    wolf->play("leap");
    wolf->setColor({255, 255, 0});
    // Halfway through the leap the body has moved by 100. The arm's pivot is then at (210, 110),
    // and a quarter turn clockwise brings the arm from the right of it to below, round (210, 90).
    // The tint multiplies: white turns yellow, while green stays as it is.
    frames(30);
    EXPECT_EQ(colorAt({200, 110}), (Color{255, 255, 0}));
    EXPECT_EQ(colorAt({210, 90}), kGreen) << "the arm has turned clockwise";
    EXPECT_EQ(colorAt({200, 170}), kGreen) << "the halo shows";

    // That makes 1.5 seconds of a movement of 1 second, so the last pose must hold: the body stays
    // 200 to the right and the arm hidden.
    frames(60);
    wolf->setOpacity(128);
    EXPECT_NEAR(colorAt({300, 110}).r, 128, 2);
    EXPECT_EQ(colorAt({310, 90}), colors::kBlack) << "the arm has vanished";
}

TEST_F(Armatures, AnAnchorNamesAPointOfTheBox) {
    EXPECT_EQ(wolf->toWorld({}), (Vec2{100, 100}));
    // The middle of the box [-10, 0, 20, 20] is (0, 10). Once that point is pinned to (100, 100),
    // the origin lies 10 below it.
    wolf->setAnchor(anchor::kCentre);
    EXPECT_EQ(wolf->toWorld({}), (Vec2{100, 90}));
}

TEST_F(Armatures, WhatIsMissingIsLoggedAndWhatIsInUseOutlivesTheRegistry) {
    wolf->play("attack");
    // An unknown movement is logged and leaves the current one running, so the attack is still
    // heard to its end, even with the registry cleared.
    wolf->play("dance");
    Animations::getInstance().clear();
    make<Armature>("wolf");
    frames(12);
    EXPECT_THAT(logged, ElementsAre("missing movement: wolf/dance", "missing animation: wolf"));
    EXPECT_THAT(heard, ElementsAre("hit", "growl", "end", "over"));
}

TEST_F(Armatures, AMalformedFileIsLoggedWithItsReason) {
    // Wraps a movement in an otherwise valid file with one bone, so that the movement is the one
    // thing that can be refused.
    const auto moving = [](const std::string& movement) {
        return R"({"bones": [{"name": "a"}], "movements": {"m": )" + movement + "}}";
    };
    // The deep nesting has to end in a message and not exhaust the stack. Keys must be in order of
    // time, unlike events, which the wolf's walk lists out of order.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kWolf.substr(0, 200)), "at byte"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "not an object"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "its own ancestor"},
        {R"({"bones": [{"name": "a", "parent": "nobody"}]})", "unknown bone: nobody"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "given twice"},
        {R"({"bones": [{"name": "a", "pivot": [1]}]})", "pivot"},
        {R"({"movements": {"m": {"show": ["a"], "bones": {"a": {"x": [[0, 1]]}}}}})", "unknown bone: a"},
        {moving(R"({"duration": 1e30})"), "duration is too large"},
        {moving(R"({"duration": 1, "events": [[2, "late"]]})"), "after the end"},
        {moving(R"({"bones": {"a": {"x": []}}})"), "no keys"},
        {moving(R"({"bones": {"a": {"x": [[1, 0], [0, 1]]}}})"), "out of order"},
        {moving(R"({"bones": {"a": {"x": [[0, "far"]]}}})"), "x is not a number"},
        {moving(R"({"bones": {"a": {"skew": [[0, 1]]}}})"), "skew is not a channel"},
    };
    for (const auto& [content, reason] : cases) {
        writeAsset("bad.anim", content);
        Animations::getInstance().clear();
        Animations::getInstance().load("bad");
        // Exactly one message is expected per file, and taking it empties the log for the next
        // case.
        EXPECT_THAT(std::exchange(logged, {}), ElementsAre(AllOf(HasSubstr("bad.anim"), HasSubstr(reason))));
        // An armature of a refused file can still be made and draws nothing. A message logged here
        // would fail the next case.
        scene->addChild(make<Armature>("bad"));
    }
    EXPECT_EQ(colorAt({}), colors::kBlack);
}

TEST(Track, TheEasingShapesTheWayToItsKey) {
    // Time 200 is a quarter of the way from 100 to 500, and the easing comes from the key being
    // approached. In gives 0.25² = 6.25 %, Out gives 1 - 0.75² = 43.75 %, and Step holds the old
    // value until its key. Before the first key its value applies.
    const std::pair<Easing, float> atAQuarter[] = {{Easing::Linear, 25},  {Easing::Smooth, 14.6f}, {Easing::In, 6.25f},
                                                   {Easing::Out, 43.75f}, {Easing::Back, 81.7f},   {Easing::Step, 0}};
    for (const auto& [easing, value] : atAQuarter) {
        const Track track{.keys = {{100, 0}, {500, 100, easing}}};
        EXPECT_EQ(track.valueAt(0), 0);
        EXPECT_NEAR(track.valueAt(200), value, 0.1f);
        EXPECT_EQ(track.valueAt(500), 100);
    }
}

}  // namespace
}  // namespace peach
