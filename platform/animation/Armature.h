#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace peach {

struct Movement;
struct Skeleton;

enum class Loop { AsAuthored, Forever, Once };

/// A skeletal animation on the stage. It stands at its origin, in its rest pose until a movement is played.
/// Its tint and opacity colour its bones.
class Armature : public Node {
public:
    using EventHandler = std::function<void(std::string_view event)>;

    /// `animation` must have been registered with `Animations`.
    explicit Armature(std::string_view animation);
    Armature(std::string_view animation, std::string_view firstMovement, Loop loop = Loop::AsAuthored);

    /// Starts the movement from its beginning, even if it is playing or the playback is paused. The speed scale stays.
    void play(std::string_view name, Loop loop = Loop::AsAuthored) { playFrom(name, 0, loop); }

    /// Starts at a frame (sixty to the second). The events before that frame are left out of the first pass.
    void playFrom(std::string_view name, int frame, Loop loop = Loop::AsAuthored);

    /// Holds the pose until another movement is played.
    void stopPlayback();
    void pausePlayback();
    void resumePlayback();
    bool isPlaying() const { return playback == Playback::Playing; }

    void setSpeedScale(float value) { speedScale = value; }

    const std::string& getAnimation() const { return animationName; }

    /// The movement played last; empty before the first.
    std::string_view getMovement() const;

    /// The handler may play another movement or remove the armature, which drops the old movement's remaining events.
    void onFrameEvent(EventHandler handler) { eventHandler = std::move(handler); }
    template <class Owner, class Base>
    void onFrameEvent(Owner* owner, void (Base::*handler)(std::string_view)) {
        onFrameEvent(std::bind_front(handler, owner));
    }

    /// Called when a movement that does not loop has reached its end.
    void onMovementEnd(std::function<void()> handler) { endHandler = std::move(handler); }

protected:
    void update() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    enum class Playback { Stopped, Playing, Paused };

    void setPlayback(Playback value);
    bool reachNextMark();

    std::string animationName;
    std::shared_ptr<const Skeleton> skeleton;
    const Movement* movement = nullptr;
    Playback playback = Playback::Stopped;
    bool loops = false;
    float speedScale = 1;
    Ticks time = 0;
    std::size_t nextEvent = 0;
    unsigned playCount = 0;  ///< tells whether a handler has started a movement
    EventHandler eventHandler;
    std::function<void()> endHandler;
};

}  // namespace peach
