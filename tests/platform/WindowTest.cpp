/*
 * Counts the frames that a pacer hands out on a simulated clock, and runs the window loop on SDL's
 * dummy drivers against prepared input. A windowed test fills `events` through the helpers before
 * it calls runInWindow; launch() sizes the window and then pushes the queue into SDL, and the
 * listeners append what reaches them to `heard`, which is compared in order at the end. The queue
 * closes with SDL_QUIT, which ends the loop.
 */
#include <SDL.h>

#include "platform/shell/FramePacer.h"
#include "platform/shell/Window.h"
#include "tests/platform/StagedTest.h"

namespace peach {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, TheGameKeepsItsSpeedOnAnyDisplayAndDropsAStall) {
    for (const int hertz : {24, 50, 60, 144}) {
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int frames = 0;
        // Ten seconds of refreshes should give 600 frames at each rate. The step is cut to whole
        // microseconds: at 144 Hz it is 6944, so 1440 steps end 640 microseconds early, which the
        // tolerance of one frame absorbs.
        for (int refresh = 0; refresh < 10 * hertz; ++refresh)
            frames += pacer.takeDueFrames(now += 1'000'000us / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;

        // Three seconds would owe 180 frames, yet one comes out, and a millisecond later nothing
        // is left to catch up.
        EXPECT_EQ(pacer.takeDueFrames(now + 3s), 1);
        EXPECT_EQ(pacer.takeDueFrames(now + 3s + 1ms), 0);
    }
}

/// An application whose window has the given size, and that finds `events` waiting when it starts.
class WindowTest : public StagedTest, public Application {
protected:
    WindowTest() {
        // An override outranks a driver named in the environment. It has to be set before SDL
        // starts its video and audio.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    void launch() override {
        SDL_SetWindowSize(SDL_GetWindowFromID(findWindow()), size.x, size.y);
        for (SDL_Event& event : events) SDL_PushEvent(&event);
    }
    void enterBackground() override { heard.push_back("background"); }
    void enterForeground() override { heard.push_back("foreground"); }

    auto noting(std::string phase) {
        return [this, phase](const Touch& touch) { heard.push_back(phase + " " + rounded(touch.location)); };
    }

    static std::string rounded(Vec2 point) {
        return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
    }

    void button(Uint32 type, Uint8 which, SDL_Point at) {
        SDL_MouseButtonEvent& event = add(type).button;
        event.button = which;
        event.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.x = at.x;
        event.y = at.y;
    }

    void click(SDL_Point down, SDL_Point up) {
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, down);
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, up);
    }

    void drag(SDL_Point to) {
        SDL_MouseMotionEvent& event = add(SDL_MOUSEMOTION).motion;
        event.state = SDL_BUTTON_LMASK;
        event.x = to.x;
        event.y = to.y;
    }

    void wheel(SDL_Point at, int notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_MouseWheelEvent& event = add(SDL_MOUSEWHEEL).wheel;
        event.y = notches;
        event.direction = direction;
        event.mouseX = at.x;
        event.mouseY = at.y;
    }

    // The reference holds until the next add(), which may move the vector's storage, so a helper
    // fills in its event at once.
    SDL_Event& add(Uint32 type) { return events.emplace_back(SDL_Event{.type = type}); }

    SDL_Point size{240, 1708};

private:
    static Uint32 findWindow() {
        // launch() is given no window, so ids are tried upward from 1, the first that SDL hands
        // out. A window must exist by now, or the search does not end.
        Uint32 id = 1;
        while (!SDL_GetWindowFromID(id)) ++id;
        return id;
    }

    std::vector<SDL_Event> events;
};

TEST_F(WindowTest, TheWindowsEventsReachTheGame) {
    scene->listenToTouches({.ended = noting("up")});
    scene->listenToKeys([this](KeyCode) { heard.push_back("back"); });

    size = {480, 854};
    // The right button leaves no trace in `heard`. The left one is released 54 pixels below the
    // top, and design coordinates count from the bottom: 854 - 54 = 800.
    for (const Uint8 which : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        button(SDL_MOUSEBUTTONDOWN, which, {0, 0});
        button(SDL_MOUSEBUTTONUP, which, {100, 54});
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) add(type).key.keysym.sym = SDLK_ESCAPE;
    for (const auto change : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        add(SDL_WINDOWEVENT).window.event = change;
    }
    add(SDL_QUIT);

    EXPECT_EQ(runInWindow(*this, "Test"), EXIT_SUCCESS);
    EXPECT_THAT(heard, testing::ElementsAre("up 100 800", "back", "background", "foreground"));
}

struct Letterbox {
    SDL_Point size;
    SDL_Point corner;   // of the design space, in the window
    float scale;        // of the window's pixels to a design pixel
    SDL_Point bar;      // a point on a bar
    std::string onBar;  // that point in design coordinates

    friend std::ostream& operator<<(std::ostream& out, const Letterbox& each) {
        return out << each.size.x << " x " << each.size.y;
    }
};

/// The design space stands in the middle of a window of other proportions, as large as fits, and bars fill the rest.
class LetterboxTest : public WindowTest, public testing::WithParamInterface<Letterbox> {
protected:
    SDL_Point at(Vec2 design) const {
        const auto& [_, corner, scale, bar, onBar] = GetParam();
        return {corner.x + static_cast<int>(design.x * scale),
                corner.y + static_cast<int>((screen::kSize.height - design.y) * scale)};
    }
};

// The wider window shows the design at scale 1, with (1440 - 480) / 2 = 480 pixels to its left.
// The taller one has scale 240 / 480 = 0.5, so the picture is 427 high with (1707 - 427) / 2 = 640
// above it; the bar point lies 320 pixels over the corner, hence 854 + 320 / 0.5 = 1494.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         testing::Values(Letterbox{{1440, 854}, {480, 0}, 1, {240, 0}, "-240 854"},
                                         Letterbox{{240, 1707}, {0, 640}, 0.5f, {0, 320}, "0 1494"}),
                         [](const auto& each) { return each.index == 0 ? "Wider" : "Taller"; });

TEST_P(LetterboxTest, TouchesAndTheWheelLandWhereTheyPointAndABarTakesNone) {
    scene->listenToTouches(
        {.moved = noting("move"), .ended = noting("up"), .scrolled = [this](Vec2 location, Vec2 notches) {
             heard.push_back("wheel " + rounded(location) + " " + rounded(notches));
             return true;
         }});
    const SDL_Point bar = GetParam().bar;
    size = GetParam().size;
    click(at({100, 800}), at({400, 54}));
    // A touch that begins on a bar is dropped whole: even its release inside the picture goes
    // unheard.
    click(bar, at({100, 800}));
    // A touch that begins inside is followed onto the bar, with coordinates outside the design
    // space.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at({40, 60}));
    drag(bar);
    wheel(at({200, 400}), -1);
    // A flipped wheel counts the other way, so 2 notches arrive as -2.
    wheel(at({200, 400}), 2, SDL_MOUSEWHEEL_FLIPPED);
    wheel(bar, 1);
    add(SDL_QUIT);

    EXPECT_EQ(runInWindow(*this, "Test"), EXIT_SUCCESS);
    EXPECT_THAT(heard, testing::ElementsAre("up 400 54", "move " + GetParam().onBar, "wheel 200 400 0 -1",
                                            "wheel 200 400 0 -2"));
}

}  // namespace
}  // namespace peach
