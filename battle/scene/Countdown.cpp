/*
 * Plays the countdown movement after a delay and is then driven by the movement's frame events:
 * "num" sounds a tick, "end" removes the node and calls endCallback.
 */
#include "battle/scene/Countdown.h"

#include "foundation/sound/SoundManager.h"

namespace peach {

Countdown::Countdown(Callback onEnd) : Armature("countdownAnimation"), endCallback(std::move(onEnd)) {
    place({240, 477});
    onFrameEvent(this, &Countdown::hear);
}

void Countdown::startAfter(float seconds) {
    run(after(seconds, [this] { play("countdown"); }));
}

void Countdown::hear(std::string_view event) {
    if (event == "num") playSound(Sfx::CountdownTick);
    if (event != "end") return;
    removeFromParent();
    endCallback();
}

}  // namespace peach
