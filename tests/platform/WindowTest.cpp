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
        for (int refresh = 0; refresh < 10 * hertz; ++refresh)
            frames += pacer.takeDueFrames(now += 1'000'000us / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;

        EXPECT_EQ(pacer.takeDueFrames(now + 3s), 1);
        EXPECT_EQ(pacer.takeDueFrames(now + 3s + 1ms), 0);
    }
}

/// An application that finds `events` waiting when it starts.
class WindowTest : public StagedTest, public Application {
protected:
    void launch() override {
        SDL_SetWindowSize(SDL_GetWindowFromID(findWindow()), 240, 1708);
        for (SDL_Event& event : events) SDL_PushEvent(&event);
    }
    void enterBackground() override { heard.push_back("background"); }
    void enterForeground() override { heard.push_back("foreground"); }

    auto noting(std::string phase) {
        return [this, phase](const Touch& touch) {
            heard.push_back(phase + " " + std::to_string(std::lround(touch.location.x)) + " " +
                            std::to_string(std::lround(touch.location.y)));
        };
    }

    void button(Uint32 type, Uint8 which, int x, int y) {
        SDL_MouseButtonEvent& event = add(type).button;
        event.button = which;
        event.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.x = x;
        event.y = y;
    }

    SDL_Event& add(Uint32 type) { return events.emplace_back(SDL_Event{.type = type}); }

private:
    static Uint32 findWindow() {
        Uint32 id = 1;
        while (!SDL_GetWindowFromID(id)) ++id;
        return id;
    }

    std::vector<SDL_Event> events;
};

TEST_F(WindowTest, TheEventsOfAStretchedWindowReachTheGameInDesignCoordinates) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    scene->listenToTouches({.ended = noting("up")});
    scene->listenToKeys([this](KeyCode) { heard.push_back("back"); });

    for (const Uint8 which : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        button(SDL_MOUSEBUTTONDOWN, which, 0, 0);
        button(SDL_MOUSEBUTTONUP, which, 50, 108);
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) add(type).key.keysym.sym = SDLK_ESCAPE;
    for (const auto change : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        add(SDL_WINDOWEVENT).window.event = change;
    }
    add(SDL_QUIT);

    EXPECT_EQ(runInWindow(*this, "Test"), EXIT_SUCCESS);
    EXPECT_THAT(heard, testing::ElementsAre("up 100 800", "back", "background", "foreground"));
}

}  // namespace
}  // namespace peach
