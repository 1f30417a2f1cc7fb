/*
 * Opens the window, launches the application and runs the loop that ties SDL to the stage. Each
 * turn of the loop sleeps until the next frame is due, passes on the waiting events, steps the
 * stage, matches SDL's text input to the keyboard's state and then draws. Events come before the
 * steps, so that a frame already sees the input that arrived before it. The stage and the keyboard
 * are shared instances, while the application and the display are borrowed and must outlive the
 * loop.
 */
#include "platform/shell/Window.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/scene/Stage.h"
#include "platform/shell/Application.h"
#include "platform/shell/Display.h"
#include "platform/shell/FramePacer.h"
#include "platform/widgets/TextInput.h"

namespace peach {
namespace {

/// Turns the window's events into the game's input, and real time into its frames.
class WindowLoop {
public:
    WindowLoop(Application& application, Display& display) : application(application), display(display) {}

    void run() {
        FramePacer pacer(FramePacer::Clock::now());
        while (!stage.hasEnded()) {
            std::this_thread::sleep_until(pacer.getNextFrameTime());
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            // After a delay several frames may be due: the stage is stepped once for each of them,
            // but drawn only once.
            for (int due = pacer.takeDueFrames(FramePacer::Clock::now()); due > 0; --due) stage.step();
            followKeyboardFocus();
            // Only drawing is left out while the window is minimized. Events are still read,
            // without which the loop would never learn that the window is back.
            if (isInBackground) continue;
            display.drawStage();
            SDL_RenderPresent(&display.getRenderer());
        }
    }

private:
    /// SDL reports the first finger as the mouse, so these events serve both.
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: stage.end(); break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEMOTION:
                // Without the mask, a mouse that merely passes over the window would count as a
                // moving finger.
                if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
            case SDL_KEYDOWN: handleEditingKey(event.key.keysym.sym); break;
            case SDL_KEYUP:
                if (isBackKey(event.key.keysym.sym)) stage.releaseKey(KeyCode::Back);
                break;
            case SDL_TEXTINPUT: keyboard.insert(event.text.text); break;
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        // The exchange lets a repeated event through only once, so the application gets its
        // background and foreground calls strictly in turn. A window restored from full size was
        // never minimized, and calls nothing.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(isInBackground, true)) {
            application.enterBackground();
        }
        const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (isBack && std::exchange(isInBackground, false)) application.enterForeground();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        touch(event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.x, event.y);
    }

    void handleWheel(const SDL_MouseWheelEvent& event) {
        const auto location = onScreen(event.mouseX, event.mouseY);
        // A desktop set to scroll "naturally" reports the wheel the other way round.
        const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        const Vec2 notches{static_cast<float>(event.x) * sign, static_cast<float>(event.y) * sign};
        if (location && notches != Vec2{}) stage.scroll(*location, notches);
    }

    void handleEditingKey(SDL_Keycode key) {
        // These keys yield no SDL_TEXTINPUT event, so they are taken from the key itself. SDL
        // repeats the key-down event while a key is held, and a held backspace goes on erasing.
        if (key == SDLK_BACKSPACE) keyboard.erase();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard.enter();
    }

    static bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

    /// A press on the bars beside the design space is no touch; one that began inside goes on wherever it goes.
    void touch(TouchPhase phase, int x, int y) {
        if (phase == TouchPhase::Began) isTouching = onScreen(x, y).has_value();
        if (!isTouching) return;
        // A move leaves the state alone, and an end clears it before the stage is told. The end of
        // a press that began on a bar has already been dropped above, so the stage gets no end
        // without a beginning.
        if (phase != TouchPhase::Moved) isTouching = phase == TouchPhase::Began;
        stage.touch(phase, designPointAt(x, y));
    }

    /// The point of the window in design coordinates, if it lies on the screen and not on a bar.
    std::optional<Vec2> onScreen(int x, int y) const {
        const Vec2 point = designPointAt(x, y);
        return screen::kBounds.contains(point) ? std::optional(point) : std::nullopt;
    }

    Vec2 designPointAt(int x, int y) const {
        int width = 1;
        int height = 1;
        // The size is asked for each time, so a resized window needs no handling of its own. It is
        // in the same units as the mouse events, which on a dense screen are not pixels.
        SDL_GetWindowSize(&display.getWindow(), &width, &height);
        const Rect fitted = screen::fittedInto({static_cast<float>(width), static_cast<float>(height)});
        const auto share = [](float part, float from, float whole) { return (part - from) / whole; };
        // Finds how far along the fitted area the point lies, and takes that share of the design
        // size. If the area starts at x 100 and is 600 wide, x 250 gives 0.25, and x 40 on the bar
        // gives -0.1. SDL counts y downwards and the design upwards, hence the 1 minus.
        return screen::kSize.at({share(static_cast<float>(x), fitted.origin.x, fitted.size.width),
                                 1 - share(static_cast<float>(y), fitted.origin.y, fitted.size.height)});
    }

    void followKeyboardFocus() {
        // SDL is called only when the two differ, not on every frame.
        if (keyboard.isActive() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        keyboard.isActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Application& application;
    Display& display;
    Stage& stage = Stage::getInstance();
    TextInput& keyboard = TextInput::getInstance();
    bool isInBackground = false;
    bool isTouching = false;
};

}  // namespace

int runInWindow(Application& application, const std::string& title) {
    const auto display = Display::openWindow(title);
    // This comes first, so that a failure leaves before the audio device is opened or the
    // application launched.
    if (!display) {
        std::fprintf(stderr, "There is no display to open the game's window on (%s).\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    Audio::getInstance().openDevice();
    application.launch();
    WindowLoop(application, *display).run();
    return EXIT_SUCCESS;
}

}  // namespace peach
