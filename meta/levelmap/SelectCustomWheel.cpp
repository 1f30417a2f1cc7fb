/*
 * Turns the map's wheel under the finger, lets it coast after a fling, and turns it to a given
 * level. `WheelDrag` works out the turns, the wheel holds the angle, and `setMask` passes that
 * angle on to the ambience. Touching down stops a coasting wheel, and lifting the finger may start
 * it again.
 */
#include "foundation/data/GetRandomGoods.h"
#include "meta/levelmap/SelectCustom.h"
#include "platform/widgets/Widget.h"

namespace peach {
namespace {

constexpr float kInertiaInterval = 0.01f;

/// It is in view from the start, so the wheel need not turn for it.
constexpr int kSecondLevel = 2;

}  // namespace

void SelectCustom::listenToDrags() {
    mapListener = listenToTouches({
        .began =
            [this](const Touch& touch) {
                onTouchBegan(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch& touch) { onTouchEnded(touch); },
    });
}

void SelectCustom::onTouchBegan(const Touch& touch) {
    unschedule(&SelectCustom::inertiaRotate);
    drag.begin(touch.location.x);
}

void SelectCustom::onTouchMoved(const Touch& touch) {
    // `turnAt` gives the whole turn since the finger came down, so this sum relies on `holdAt`
    // leaving `getAngle` at its value from before the drag.
    const float angle = MapWheel::clamped(wheel->getAngle() + drag.turnAt(touch.location.x));
    setMask(angle);
    wheel->holdAt(angle);
    drag.move(touch.location.x, GetRandomGoods::getLocalTime());
}

void SelectCustom::onTouchEnded(const Touch& touch) {
    wheel->turnTo(wheel->getAngle() + drag.turnAt(touch.location.x));
    if (drag.release(touch.location.x, GetRandomGoods::getLocalTime())) {
        schedule(&SelectCustom::inertiaRotate, kInertiaInterval);
    }
}

void SelectCustom::inertiaRotate() {
    const std::optional<float> step = drag.coast();
    const float angle = wheel->getAngle() + step.value_or(0);
    // Stops when the fling has died down or the next step would pass the end of the wheel's range.
    // Without a step the angle stays as it is.
    if (!step || angle != MapWheel::clamped(angle)) unschedule(&SelectCustom::inertiaRotate);
    wheel->turnTo(angle);
    setMask(wheel->getAngle());
}

void SelectCustom::visitLevel(int level) {
    wheel->turnTo(0);
    rotateCustom(level);
    touchSelectCustom(level);
}

void SelectCustom::rotateCustom(int level) {
    const Widget* button = trail->buttonOf(level);
    if (!button) return;
    wheel->seek(*button);
    setMask(wheel->getAngle());
}

void SelectCustom::slowRotateCustom(int level, int seconds) {
    // Started before the early return, since the second level also needs its shield removed. For
    // three dots `lockCustom` passes 1 + 1 = 2 seconds, which is after the reveal at 1.5.
    run(after(static_cast<float>(seconds), [this, level] { finishUnlocking(level); }));
    if (level == kSecondLevel) return;

    // The way from one level to the next is measured by a trial turn, which is undone before anything is drawn.
    rotateCustom(level - 1);
    const float before = wheel->getAngle();
    rotateCustom(level);
    // If the wheel stands at 30 for the old level and at 42 for the new one, it glides by 12
    // degrees.
    const float degrees = wheel->getAngle() - before;
    wheel->turnTo(0);
    rotateCustom(level - 1);
    wheel->glideBy(degrees, static_cast<float>(seconds));
}

void SelectCustom::setMask(float angle) {
    ambience->follow(angle);
}

}  // namespace peach
