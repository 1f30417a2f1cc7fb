#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/scene/Node.h"

namespace peach {

/// Runs the scenes: shows one at a time, fades from one to the next, and gives them their frames and their input.
/// A frame is: any input, then `step`, then `draw` if somebody is looking.
class Stage : public Singleton<Stage> {
public:
    Stage();
    ~Stage();

    /// Shows the scene at once, in place of any other.
    void run(Scene* scene);

    /// Changes to the scene through black, from the end of this frame on. No input is delivered until the fade is over.
    /// Of several changes that wait, the last one wins.
    void fadeTo(Scene* scene, float seconds);

    /// The scene that is shown, or that a fade leads to.
    Scene* getRunningScene() const { return running; }
    bool isChangingScene() const { return requested || fade; }

    /// What stands above every scene and stays through their changes, such as a notice that must outlive its screen.
    /// It takes no input, so the scene below plays on.
    Node& getOverlay() const { return *overlay; }

    /// Ends the game: whoever drives the frames stops.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// While the loop is stopped, frames and input have no effect.
    void stopLoop();
    void startLoop() { loopStopped = false; }

    /// Calls `service` at the start of every frame, whatever scene runs.
    void everyFrame(std::function<void()> service) { services.push_back(std::move(service)); }

    void touch(TouchPhase phase, Vec2 location);
    void releaseKey(KeyCode key);
    void scroll(Vec2 location, Vec2 notches);
    void step();
    void draw(Canvas& canvas);

    /// Takes every scene off the stage, and all that stands above them.
    void clear();

private:
    struct Request {
        Ref<Scene> scene;
        Ticks duration;
    };

    struct Fade {
        Ref<Scene> leaving;
        Ticks duration;
        Ticks elapsed = 0;
    };

    void dismissScenes();
    void dismiss(Scene* scene);

    bool takesInput() const;
    void advanceFade();
    void beginRequestedFade();

    Ref<Scene> running;
    Ref<Layer> overlay;
    std::optional<Request> requested;
    std::optional<Fade> fade;
    InputDispatcher input;
    Vec2 lastTouch;
    std::vector<std::function<void()>> services;
    bool loopStopped = false;
    bool ended = false;
    bool hasDismissed = false;  ///< in this frame
};

}  // namespace peach
