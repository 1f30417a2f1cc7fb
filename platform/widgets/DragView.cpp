#include "platform/widgets/DragView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace peach {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kTapTolerance = 8;

/// How far a drag goes that a notch of the mouse wheel stands for: about a line of text.
constexpr float kNotchTravel = 48;

/// How much the latest frame counts in the finger's speed, so that a finger that has stopped flings nothing.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

DragView::DragView(Vec2 direction) : axis(direction), content(addChild(make<Panel>())) {
    setClipping(true);
    setTouchEnabled(true);
    setUpdating(true);
}

void DragView::followTouch(const Touch& touch, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        held = isTouchEnabled() && isEnabled();
        dragging = false;
        draggedThisFrame = fingerSpeed = 0;
    } else if (!held) {
        return;
    } else if (phase == TouchPhase::Moved) {
        drag(touch);
    } else {
        held = false;
        onRelease(fingerSpeed);
        dragging = false;
    }
}

void DragView::scroll(Vec2 notches) {
    if (!isTouchEnabled() || !isEnabled() || held) return;
    // Down and right bring on what lies further on, as a drag up or to the left does. A row of pages also turns with
    // the upright wheel, since that is the one that every mouse has.
    const float onward = axis.x * notches.x - notches.y;
    const float travel = along(Vec2{-onward, onward}) * kNotchTravel;
    if (travel != 0) onWheel(travel);
}

void DragView::drag(const Touch& touch) {
    const auto travelSince = [&](Vec2 point) { return along(fromWorld(touch.location) - fromWorld(point)); };
    const float step = travelSince(dragging ? touch.previous : touch.start);
    if (!dragging && std::abs(step) < kTapTolerance) return;

    dragging = true;
    draggedThisFrame += step;
    setOffset(getOffset() + step);
}

float DragView::getOffset() const {
    return along(content->getPosition());
}

void DragView::setOffset(float value) {
    const float offset = std::clamp(value, getLowestOffset(), 0.f);
    if (offset == getOffset()) return;
    content->setPosition(axis * offset);
    onOffsetChanged();
}

float DragView::getLowestOffset() const {
    return std::min(along(getSize().at(anchor::kTopRight) - content->getSize().at(anchor::kTopRight)), 0.f);
}

void DragView::update() {
    if (held) {
        fingerSpeed = std::lerp(fingerSpeed, std::exchange(draggedThisFrame, 0), kSpeedSmoothing);
    } else {
        glide();
    }
}

void DragView::onExit() {
    Panel::onExit();
    held = dragging = false;
}

}  // namespace peach
