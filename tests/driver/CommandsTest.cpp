/*
 * Tests the line protocol that drives the game from outside: each command goes in as one line of
 * text and comes back as one line of JSON. Some tests check the exact answer, others look at the
 * effect on a launched game or on an empty screen that the test fills with widgets. The commands
 * act on the fixture's own game, so lines sent in a row build on each other, and time passes only
 * as the commands let it.
 */
#include <gmock/gmock.h>

#include "platform/core/WallClock.h"
#include "platform/io/Json.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Commands.h"

namespace peach {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Commands : public GameTest {
protected:
    // These tests are about the protocol. Whether the first screens have all their assets is for their own tests.
    ~Commands() override { takeAssetFaults(); }

    // Passes the strictness as it is at the moment, so a test can change it between two lines.
    std::string say(std::string_view line) { return runCommand(*this, line, strictness); }

    /// The game is launched, and then gives way to a layer that the test fills.
    Layer* openEmptyScreen() {
        launch();
        // Drops the faults gathered while launching, so that a strict command later answers only
        // for its own.
        takeAssetFaults();
        return open(make<Layer>());
    }

    Button* addButton(Node* parent, Vec2 at, int tag) {
        auto* button = parent->addChildAt(at, make<Button>(), 0, tag);
        // All buttons share one name and differ by tag, so the list of clicks tells which of them
        // a press by name has reached.
        button->setName("go");
        button->setSize({40, 40});
        button->onClick([this](Widget& sender) { clicked.push_back(sender.getTag()); });
        return button;
    }

    static constexpr std::string_view kOk = R"({"ok":true})";

    Strictness strictness = Strictness::Lenient;
    std::vector<int> clicked;
};

TEST_F(Commands, SetWritesTypedValuesThatSurviveARestartAndDoesNotLaunch) {
    // Whole numbers and true are stored by type and the rest as text: "12 monkeys" begins with a
    // number but stays a string. The carriage return at its end is dropped.
    for (const char* line : {"set a -12", "set b true", "set c 12 monkeys\r"}) EXPECT_EQ(say(line), kOk);
    restart();
    EXPECT_EQ(say("store"), R"({"ok":true,"store":{"a":-12,"b":true,"c":"12 monkeys"}})");
    EXPECT_FALSE(has<Scene>());
}

TEST_F(Commands, ABadLineIsRefusedAndHasNoEffect) {
    // Covers an empty line, an unknown word, too few and too many arguments, words in place of
    // numbers, and times that are negative, not a number or too large.
    for (const char* line : {"", "dance", "tap 1", "tap 1 2 3", "tap x 2", "wait -1", "wait nan", "wait 1e30", "until",
                             "until Scene soon", "type", "back now", "set"}) {
        EXPECT_THAT(say(line), HasSubstr(R"({"ok":false,"error":)")) << line;
    }
    EXPECT_FALSE(has<Scene>());
}

TEST_F(Commands, TheRealGameStartsAndTheClockMovesWithItsFrames) {
    const auto start = WallClock::getInstance().now();
    EXPECT_EQ(say("wait 0.5"), kOk);
    EXPECT_EQ(say("background"), kOk);
    // In the background the start screen does not come, so the command uses up its whole 99.5
    // seconds. With the 0.5 before it the clock has moved by exactly 100.
    EXPECT_THAT(say("until StartScene 99.5"), HasSubstr("no StartScene appeared"));
    EXPECT_EQ(WallClock::getInstance().now() - start, std::chrono::seconds(100));

    EXPECT_EQ(say("foreground"), kOk);
    EXPECT_EQ(say("until StartScene"), kOk);
    // The command returns only after the change of scene is over, so the next line can touch the
    // new screen.
    EXPECT_FALSE(Stage::getInstance().isChangingScene());
    EXPECT_THAT(say("log"), HasSubstr(R"("background","foreground")"));
    // Reading the log empties it, so a second look straight after finds nothing.
    EXPECT_EQ(say("log"), R"({"ok":true,"sounds":[],"analytics":[],"warnings":[]})");
}

TEST_F(Commands, PressTapsTheFrontMostWidgetInSightThroughTheOrdinaryDispatch) {
    Layer* screen = openEmptyScreen();
    auto* box = screen->addChild(make<Node>());
    box->setName("box");
    // Of the four buttons, 1 lies in a box, 2 was added later and is in front, 3 is hidden and 4
    // lies out of sight at 900. Hence "go" finds 2, and the path "box/go" finds 1.
    addButton(box, {100, 100}, 1);
    addButton(screen, {200, 100}, 2);
    addButton(screen, {300, 100}, 3)->setVisible(false);
    addButton(screen, {900, 100}, 4);

    EXPECT_EQ(say("press go"), kOk);
    EXPECT_EQ(say("press box/go"), kOk);
    EXPECT_THAT(say("press crate/go"), HasSubstr("no visible widget crate/go"));
    // The new layer on top takes the touch. The press is still answered with ok, as the tap was
    // made, but no click is added.
    screen->addChild(make<Layer>())->listenToTouches({});
    EXPECT_EQ(say("press go"), kOk);
    EXPECT_THAT(clicked, ElementsAre(2, 1));
}

TEST_F(Commands, TheTreeShowsWhatWasTypedAndWhereItIs) {
    Layer* screen = openEmptyScreen();
    screen->setPosition(5, 5);
    // The field itself stays visible; the tree reports false because its parent is hidden.
    screen->setVisible(false);
    // The tree gives places on the screen, so the field is at 5 + 10 = 15 and 5 + 20 = 25.
    screen->addChildAt({10, 20}, make<TextField>(), 0, 7)->attachWithIME();
    // Quotes and spaces are typed as they stand. The erase takes off the exclamation mark, and
    // enter ends the input, so "lost" is accepted but reaches no field.
    for (const char* line : {"type \"Wu\" kong!", "erase", "enter", "type lost"}) EXPECT_EQ(say(line), kOk);

    EXPECT_THAT(say("tree"), HasSubstr(R"({"class":"TextField","name":"","tag":7,"x":15.0,"y":25.0,"visible":false,)"
                                       R"("opacity":255,"text":"\"Wu\" kong","children":[]})"));
}

TEST_F(Commands, InStrictModeTheCommandThatMissesAnAssetFails) {
    strictness = Strictness::Strict;
    // The missing picture is asked for after one second. The first wait ends at 0.5 and is fine,
    // the second passes the mark and fails, and the third is fine again because a fault is
    // reported once.
    openEmptyScreen()->run(sequence(delay(1), call([] { make<Sprite>("nowhere.png"); })));
    EXPECT_EQ(say("wait 0.5"), kOk);
    const Json answer = Json::parse(say("wait 1"));
    EXPECT_FALSE(answer["ok"].asBool(true));
    EXPECT_THAT(answer["error"].asString(), HasSubstr("nowhere.png"));
    EXPECT_EQ(say("wait 1"), kOk);
}

TEST_F(Commands, AShotIsWrittenOrItsFailureReported) {
    openEmptyScreen();
    // The space in the name checks that the rest of the line is taken as one path.
    const std::filesystem::path file = saveFolder.getPath() / "a shot.png";
    EXPECT_EQ(say("shot " + file.string()), kOk);
    EXPECT_TRUE(std::filesystem::exists(file));
    // This path treats the picture just written as a folder, so the write must fail and be
    // reported.
    EXPECT_THAT(say("shot " + (file / "inside.png").string()), HasSubstr("cannot write"));
}

}  // namespace
}  // namespace peach
