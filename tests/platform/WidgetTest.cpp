/*
 * Loads one layout from JSON and works its widgets with touches, drags and the mouse wheel, as a
 * player would. The fixture's helpers send a touch and step a frame for it, and collect what the
 * widgets report in `heard`. Behind them all the scene itself listens, so "behind" in the list
 * means that no widget took the touch. Many expected numbers follow from the places and sizes in
 * kLayout.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LoadingBar.h"
#include "platform/widgets/PageView.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextAtlas.h"
#include "tests/platform/StagedTest.h"

namespace peach {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The red picture is 20 wide, so "ok" covers 90 to 110 by 690 to 710, and the badge overlaps it
// from 705 up. Two widgets are called "num", the nearer one outside the box. The list shows 200 of
// its 800, so its inner part starts at -600 with the top in view; "first" then lies at 500 to 600
// on the screen and "third" at 300 to 400, below the list's edge.
constexpr std::string_view kLayout = R"({"type": "Panel", "name": "root", "size": [480, 854], "children": [
  {"type": "Panel", "name": "box", "at": [100, 700], "children": [
    {"type": "Button", "name": "ok", "picture": "red.png"},
    {"type": "Image", "name": "badge", "picture": "red.png", "at": [0, 15]},
    {"type": "TextAtlas", "name": "num", "strip": "red.png", "glyph": [2, 20], "text": "1", "at": [100, 0]}
  ]},
  {"type": "LoadingBar", "name": "num", "picture": "red.png", "size": [100, 10], "at": [350, 700], "percent": 30},
  {"type": "ScrollView", "name": "list", "at": [0, 400], "size": [200, 200], "innerSize": [200, 800], "children": [
    {"type": "Button", "name": "first", "picture": "red.png", "size": [200, 100], "at": [100, 750]},
    {"type": "Button", "name": "third", "picture": "red.png", "size": [200, 100], "at": [100, 550]}
  ]},
  {"type": "PageView", "name": "book", "size": [400, 200], "children": [
    {"type": "Panel", "children": [{"type": "Button", "name": "item", "size": [400, 200], "at": [200, 100]}]},
    {"type": "Panel", "children": [{"type": "Button", "name": "item", "size": [400, 200], "at": [200, 100]}]}
  ]}
]})";

// Low on the button, clear of the badge.
constexpr Vec2 kOnButton{100, 695};
constexpr Vec2 kBesideButton{130, 695};

class Widgets : public StagedTest {
protected:
    Widgets() {
        writeSquare("red.png", colors::kRed);
        writeAsset("screen.json", kLayout);
        root = scene->addChild(loadLayout("screen.json"));
        button = root->find<Button>("ok");
        scene->listenToTouches({.ended = [this](const Touch&) { heard.emplace_back("behind"); }});
    }

    void record(Widget* widget) {
        widget->onTouch([this](Widget&, TouchPhase phase) {
            // Indexed by the phase, so the order must be that of TouchPhase.
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            heard.emplace_back(kPhases[static_cast<int>(phase)]);
        });
    }

    /// Slides a finger, rests it for some frames and lifts it. Returns what was heard.
    std::vector<std::string> slide(Vec2 from, Vec2 to, int steps, int restingFrames = 0) {
        touch(TouchPhase::Began, from);
        // With the factor 1.f the division is not one of integers, which would stay at the start
        // until the last step.
        for (int step = 1; step <= steps; ++step) touch(TouchPhase::Moved, lerp(from, to, 1.f * step / steps));
        frames(restingFrames);
        touch(TouchPhase::Ended, to);
        // Leaves `heard` empty for the next gesture.
        return std::exchange(heard, {});
    }

    std::vector<std::string> tap(Vec2 point) { return slide(point, point, 0); }

    Widget* root;
    Button* button;
};

TEST_F(Widgets, AReleaseInsideEndsAndOneOutsideCancels) {
    record(button);
    EXPECT_THAT(tap(kOnButton), ElementsAre("began", "ended"));
    EXPECT_THAT(slide(kOnButton, kBesideButton, 1), ElementsAre("began", "moved", "cancelled"));
    // A finger that comes down beside the button does not press it by sliding onto it.
    EXPECT_THAT(slide(kBesideButton, kOnButton, 1), ElementsAre("behind"));
    // At 708 the badge lies over the button, yet the button gets the touch.
    EXPECT_THAT(tap({100, 708}), ElementsAre("began", "ended")) << "the picture in front is not touchable";
}

TEST_F(Widgets, OnlyAVisibleEnabledTouchableWidgetTakesTouches) {
    button->onClick([this] { heard.emplace_back("click"); });
    const std::function<void(bool)> conditions[] = {
        [this](bool on) { button->setEnabled(on); },       [this](bool on) { button->setTouchEnabled(on); },
        [this](bool on) { button->setVisible(on); },       [this](bool on) { root->setVisible(on); },
        [this](bool on) { button->setScale(on ? 1 : 0); },
    };
    for (const auto& set : conditions) {
        set(false);
        EXPECT_THAT(tap(kOnButton), ElementsAre("behind"));

        set(true);
        // Now the condition fails during a press: the release gives neither a click nor a touch
        // for the scene behind, and the button does not stay pressed.
        touch(TouchPhase::Began, kOnButton);
        set(false);
        touch(TouchPhase::Ended, kOnButton);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(button->isPressed());
        set(true);
    }
    // Neither being transparent nor looking disabled stops a touch.
    button->setOpacity(0);
    button->setBright(false);
    EXPECT_THAT(tap(kOnButton), ElementsAre("click"));
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsLayout) {
    // The handler is replaced and its layout removed while it runs, and only then does it read its
    // own capture. The string is too long to be stored within the object, so reading it after it
    // was destroyed is likely to show.
    button->onClick([this, farewell = std::string(100, 'x')](Widget& sender) {
        sender.onTouch({});
        root->removeFromParent();
        heard.push_back(farewell);
    });
    EXPECT_THAT(tap(kOnButton), ElementsAre(std::string(100, 'x')));
    EXPECT_THAT(tap(kOnButton), ElementsAre("behind"));
}

TEST_F(Widgets, AButtonShowsThatItIsPressedOrNotBright) {
    EXPECT_EQ(colorAt(kOnButton), colors::kRed);
    touch(TouchPhase::Began, kOnButton);
    // A pressed button is drawn darker; sliding off it brings the full colour back.
    EXPECT_LT(colorAt(kOnButton).r, 230);
    touch(TouchPhase::Moved, kBesideButton);
    EXPECT_EQ(colorAt(kOnButton), colors::kRed);

    button->setBright(false);
    const Color grey = colorAt(kOnButton);
    // Without a picture of its own for this state, the button shows the usual one in grey.
    EXPECT_TRUE(grey.r == grey.g && grey.g > 0);
    writeSquare("white.png", colors::kWhite);
    button->setDisabledPicture("white.png");
    EXPECT_EQ(colorAt(kOnButton), colors::kWhite);
}

TEST_F(Widgets, BarsFillFromTheLeftAndViewsClip) {
    // The bar runs from 300 to 400, so 30 percent ends at 330. A percentage of 150 fills it to 400
    // and no further.
    EXPECT_EQ(colorAt({325, 700}), colors::kRed);
    EXPECT_EQ(colorAt({335, 700}), colors::kBlack);
    root->find<LoadingBar>("num")->setPercent(150);
    EXPECT_EQ(colorAt({395, 700}), colors::kRed);
    EXPECT_EQ(colorAt({405, 700}), colors::kBlack);

    EXPECT_EQ(colorAt({100, 550}), colors::kRed);
    EXPECT_EQ(colorAt({100, 350}), colors::kBlack);
    EXPECT_THAT(tap({100, 350}), ElementsAre("behind")) << "the row that is clipped away takes no touch";
}

TEST_F(Widgets, FindTakesTheNearestThatFitsAndASpareForWhatIsMissing) {
    EXPECT_EQ(root->find("root"), root);
    // The box and its "num" come first in the file, but a direct child is nearer. Asking for a
    // TextAtlas, as below, passes over the loading bar.
    EXPECT_EQ(root->find("num")->getParent(), root);
    EXPECT_EQ(root->find("root/box/num"), root->find<TextAtlas>("num"));
    EXPECT_EQ(root->tryFind("list/ok"), nullptr);
    EXPECT_THAT(logged, IsEmpty());

    // "ok" exists but is a Button, so this counts as missing and a spare comes back.
    auto* spare = root->find<TextAtlas>("ok");
    // A node without a holder would die with this frame; the spare has a parent off the stage that
    // keeps it.
    frames(1);
    spare->setNumber(5);
    EXPECT_FALSE(spare->isOnStage());
    EXPECT_NE(spare->getParent(), nullptr);
    EXPECT_EQ(root->find<TextAtlas>("ok"), spare);
    // One message for two searches, as the second finds the spare again.
    EXPECT_THAT(logged, ElementsAre("missing widget: root/ok"));
}

TEST_F(Widgets, ADragOnARowScrollsTheListAndCancelsThePress) {
    auto* list = root->find<ScrollView>("list");
    float reported = 0;
    list->onScroll([&] { reported = list->getInnerY(); });
    record(root->find("first"));

    // Three pixels are still a press and do not move the list.
    EXPECT_THAT(slide({100, 520}, {100, 523}, 1), ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(list->getInnerY(), -600);

    // The first step of 20 already makes it a drag, so the row hears no "moved". The rest before
    // the release takes away the speed, and the list ends 100 further, at -500.
    EXPECT_THAT(slide({100, 520}, {100, 620}, 5, 30), ElementsAre("began", "cancelled"));
    frames(60);
    EXPECT_NEAR(reported, -500, 0.01f);
}

TEST_F(Widgets, AFlungListRollsOnButNotPastItsEnd) {
    auto* list = root->find<ScrollView>("list");
    slide({100, 420}, {100, 470}, 5);
    frames(120);
    const float atRest = list->getInnerY();
    // The finger alone brings the list from -600 to -550; the rest is rolling.
    EXPECT_GT(atRest, -450);
    frames(60);
    EXPECT_EQ(list->getInnerY(), atRest);

    slide({100, 420}, {100, 720}, 3);
    frames(10);
    // 0 is the far end, where the bottom of the inner part meets that of the view.
    EXPECT_EQ(list->getInnerY(), 0);
    list->jumpToPercent(25);
    frames(10);
    // Counted from the top: -600 + 0.25 × 600.
    EXPECT_EQ(list->getInnerY(), -450);
}

TEST_F(Widgets, APageViewComesToRestOnAWholePage) {
    auto* book = root->find<PageView>("book");
    int turns = 0;
    book->onTurn([&] { ++turns; });
    struct Swipe {
        float distance;
        int frames;
        int page;
    };
    // A page is 400 wide, and negative distances lead to the next one. A slow 50 falls back while
    // a slow 150 turns the page; a quick 50 is enough to turn it. The third and the last swipe
    // push against the ends and stay.
    for (const Swipe& swipe : {Swipe{-50, 50, 0}, {-150, 50, 1}, {-150, 5, 1}, {50, 3, 0}, {150, 5, 0}}) {
        slide({200, 100}, {200 + swipe.distance, 100}, swipe.frames);
        frames(40);
        EXPECT_EQ(book->getCurrentPage(), swipe.page) << swipe.distance;
        EXPECT_EQ(book->getPage(swipe.page)->getWorldPosition().x, 0) << swipe.distance;
    }
    // Every swipe counts, even one that comes back to its page.
    EXPECT_EQ(turns, 5);

    // There is no such page, so it goes to the last, 1.
    book->scrollToPage(7);
    frames(40);
    record(book->getPage(1)->find("item"));
    EXPECT_THAT(tap({200, 100}), ElementsAre("began", "ended"));
    EXPECT_EQ(turns, 6);
}

TEST_F(Widgets, TheMouseWheelMovesTheViewUnderThePointerAsADragWould) {
    auto* list = root->find<ScrollView>("list");
    auto* book = root->find<PageView>("book");
    record(root->find("first"));
    const auto wheel = [this](Vec2 at, float notches) {
        stage.scroll(at, {0, notches});
        frames(40);
    };

    wheel({100, 520}, 1);
    EXPECT_EQ(list->getInnerY(), -600) << "the top already shows";
    wheel({100, 520}, -2);
    // A notch moves the list by 48, so two lead from -600 to -504.
    EXPECT_EQ(list->getInnerY(), -504);
    wheel({190, 410}, 1);
    EXPECT_EQ(list->getInnerY(), -552);
    // The pointer was over the row, but the wheel is not a touch to it.
    EXPECT_THAT(heard, IsEmpty());

    auto* cover = root->addChildAt({100, 500}, make<Panel>());
    cover->setSize({50, 50});
    cover->setTouchEnabled(true);
    wheel({120, 520}, -1);
    EXPECT_EQ(list->getInnerY(), -552) << "what lies in front takes the wheel, as it would a drag";

    wheel({200, 100}, -1);
    // One notch turns one page.
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(book->getPage(1)->getWorldPosition().x, 0);
    wheel({200, 100}, 1);
    EXPECT_EQ(book->getPage(0)->getWorldPosition().x, 0);
}

TEST_F(Widgets, AMalformedLayoutIsLoggedWithItsReasonAndComesOutEmpty) {
    std::string deep;
    for (int level = 0; level < 50'000; ++level) deep += R"({"type": "Panel", "children": [)";
    // Closes all the levels, so that the text is well-formed and the depth alone is at fault.
    for (int level = 0; level < 50'000; ++level) deep += "]}";

    const std::pair<std::string, std::string> cases[] = {
        {std::string(kLayout.substr(0, 300)), "at byte"},
        {deep, "nested too deeply"},
        {"42", "not an object"},
        {"{}", "type is left out"},
        {R"({"type": "Panel", "children": [{"type": "Slider"}]})", "type is not one of"},
        {R"({"type": "Panel", "children": {}})", "children is not a list"},
        {R"({"type": "ScrollView", "size": [-5, 5]})", "size is negative"},
        {R"({"type": "Image", "at": [1e38, 0]})", "at is too large"},
        {R"({"type": "Panel", "color": "#12345z"})", "color is not a colour"},
        {R"({"type": "Button", "picture": 7})", "picture is not a text"},
    };
    for (const auto& [content, reason] : cases) {
        writeAsset("bad.json", content);
        // Even a bad file gives a widget, not null, so the result can be used without a check.
        EXPECT_THAT(loadLayout("bad.json")->getChildren(), IsEmpty());
        // One message is expected for each file, and the log is emptied for the next.
        EXPECT_THAT(std::exchange(logged, {}), ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace peach
