#pragma once

#include "platform/widgets/Panel.h"

namespace peach {

/// A window on a larger content that the finger drags along one axis, and that glides on when it is let go.
/// A drag may start on one of the widgets inside, whose press it then cancels. The mouse wheel moves it too.
class DragView : public Panel {
public:
    /// The node that moves. Whatever is to move with it is added here.
    Widget* getContent() const { return content; }

    bool isDragging() const { return dragging; }

    /// Takes note of a touch on the view or on a widget inside it.
    void followTouch(const Touch& touch, TouchPhase phase);

    /// Takes a turn of the mouse wheel over the view or over a widget inside it.
    void scroll(Vec2 notches);

protected:
    /// `direction` is the unit vector along which the content moves.
    explicit DragView(Vec2 direction);

    /// The content's place along the axis, from `getLowestOffset()` to 0.
    float getOffset() const;
    void setOffset(float value);
    float getLowestOffset() const;

    /// The finger has let go at this speed, in pixels a frame.
    virtual void onRelease(float speed) = 0;

    /// Called every frame while no finger holds the view.
    virtual void glide() = 0;

    /// The wheel has turned as far as a drag by `travel` along the axis.
    virtual void onWheel(float travel) = 0;

    virtual void onOffsetChanged() {}

    void update() override;
    void onExit() override;

private:
    float along(Vec2 vector) const { return vector.x * axis.x + vector.y * axis.y; }
    void drag(const Touch& touch);

    Vec2 axis;
    Widget* content;
    bool held = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float fingerSpeed = 0;
};

}  // namespace peach
