/*
 * Runs the clock of a movement and reports its events and its end. playFrom chooses the movement
 * and the starting time, setPlayback has update run only while playing, and update moves the time
 * on and calls reachNextMark until no mark is due. Handlers run inside that loop and may start
 * another movement or remove the armature, so the loop checks the state again after each one.
 */
#include "platform/animation/Armature.h"

#include <algorithm>

#include "platform/animation/Animations.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"

namespace peach {
namespace {

/// The anchor that names the origin.
Vec2 anchorAtOrigin(const Rect& box) {
    // A box that starts at -30 and is 120 wide gives 0.25. A box without size gives 0 instead of a
    // division by zero.
    const auto share = [](float start, float length) { return length != 0 ? -start / length : 0; };
    return {share(box.left(), box.size.width), share(box.bottom(), box.size.height)};
}

}  // namespace

Armature::Armature(std::string_view animation)
    : animationName(animation), skeleton(Animations::getInstance().get(animation)) {
    setContentBox(skeleton->box);
    setAnchor(anchorAtOrigin(skeleton->box));
}

Armature::Armature(std::string_view animation, std::string_view firstMovement, Loop loop) : Armature(animation) {
    play(firstMovement, loop);
}

void Armature::playFrom(std::string_view name, int frame, Loop loop) {
    const auto found = std::ranges::find(skeleton->movements, name, &Movement::name);
    if (found == skeleton->movements.end()) {
        Log::missing("movement", animationName + "/" + std::string(name));
        return;
    }
    movement = &*found;
    loops = loop == Loop::AsAuthored ? movement->loops : loop == Loop::Forever;

    const Ticks start = std::max(frame, 0) * kTicksPerFrame;
    // In a movement of 60 frames, a start at frame 90 means frame 30 if it loops, and the end if
    // not.
    time = loops ? start % movement->duration : std::min(start, movement->duration);
    nextEvent = std::ranges::lower_bound(movement->events, time, {}, &FrameEvent::time) - movement->events.begin();
    ++playCount;
    setPlayback(Playback::Playing);
}

void Armature::stopPlayback() {
    setPlayback(Playback::Stopped);
}

void Armature::pausePlayback() {
    if (playback == Playback::Playing) setPlayback(Playback::Paused);
}

void Armature::resumePlayback() {
    if (playback == Playback::Paused) setPlayback(Playback::Playing);
}

std::string_view Armature::getMovement() const {
    return movement ? movement->name : std::string_view();
}

void Armature::setPlayback(Playback value) {
    playback = value;
    setUpdating(isPlaying());
}

void Armature::update() {
    time += toTicks(kFrameSeconds * speedScale);
    const unsigned play = playCount;
    while (play == playCount && isPlaying() && isActive() && reachNextMark()) {
    }
}

/// Reports the next event or passes the movement's end, if the time has come for it.
/// A handler is called through a copy, since it may replace itself.
bool Armature::reachNextMark() {
    if (nextEvent < movement->events.size()) {
        const FrameEvent& event = movement->events[nextEvent];
        if (time < event.time) return false;
        // Moves on before the handler runs, since a handler that plays a movement sets nextEvent
        // anew and that value must stand.
        ++nextEvent;
        if (const auto handler = eventHandler) handler(event.name);
        return true;
    }
    if (time < movement->duration) return false;

    if (loops) {
        // Keeps the overshoot so that loops do not drift: frame 61 of 60 goes on at 1.
        time -= movement->duration;
        nextEvent = 0;
    } else {
        time = movement->duration;
        // Stops before the handler runs, or a movement that the handler plays would be stopped at
        // once.
        stopPlayback();
        if (const auto handler = endHandler) handler();
    }
    return true;
}

void Armature::draw(Canvas& canvas, const DrawState& state) {
    skeleton->draw(canvas, state, movement, time);
}

}  // namespace peach
