#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace peach {

/// An element of a layout. It is anchored at its centre and passes its opacity and tint on to its children.
/// It takes touches and turns of the mouse wheel, and hides them from what lies behind, while it is touchable, enabled
/// and visible.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget&, TouchPhase)>;

    Widget();

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool value);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);

    /// Only a look: a widget that is not bright is greyed, and takes touches all the same.
    bool isBright() const { return bright; }
    void setBright(bool value) { bright = value; }

    /// Hears every phase of a touch: it has ended if released inside the widget, and is cancelled otherwise.
    /// A widget has one handler, given here or to `onClick`.
    void onTouch(TouchHandler handler) { touchHandler = std::move(handler); }
    template <class Owner, class Base>
    void onTouch(Owner* owner, void (Base::*handler)(Widget&, TouchPhase)) {
        onTouch(std::bind_front(handler, owner));
    }

    /// Hears only a release inside the widget. The handler takes the widget or nothing.
    template <class Handler>
    void onClick(Handler handler) {
        onTouch([handler = std::move(handler)](Widget& sender, TouchPhase phase) {
            if (phase != TouchPhase::Ended) return;
            if constexpr (std::invocable<const Handler&, Widget&>) {
                handler(sender);
            } else {
                handler();
            }
        });
    }
    template <class Owner, class Method>
    void onClick(Owner* owner, Method handler) {
        onClick(std::bind_front(handler, owner));
    }

    /// Tells the handler of a release inside the widget, without a touch.
    void click() { report(TouchPhase::Ended); }

    /// The touch that the handler is being told about.
    const Touch& getTouch() const { return touch; }

    /// Whether a finger is down on the widget and has not slid off.
    bool isPressed() const { return pressed; }

    /// Whether the point of the screen lies in a part of the widget that no ancestor clips away.
    bool covers(Vec2 worldPoint) const;

    /// The nearest descendant of that name and type, or else this widget if it fits. "a/b" is the "b" within "a".
    /// One that is missing is logged, and a spare that is never shown stands in for it.
    template <class T = Widget>
    T* find(std::string_view path) const {
        if (T* found = tryFind<T>(path)) return found;
        return static_cast<T*>(getSpare(path, isA<T>, []() -> Node* { return make<T>(); }));
    }

    /// As `find`, for a widget that need not exist: null if it does not.
    template <class T = Widget>
    T* tryFind(std::string_view path) const {
        return static_cast<T*>(search(path, isA<T>));
    }

protected:
    void onExit() override;

private:
    using TypeTest = bool (*)(const Node*);

    template <class T>
    static bool isA(const Node* node) {
        return dynamic_cast<const T*>(node) != nullptr;
    }

    Node* search(std::string_view path, TypeTest fits) const;
    Node* getSpare(std::string_view path, TypeTest fits, Node* (*makeSpare)()) const;

    bool takesTouchAt(Vec2 location) const;
    bool beginTouch(const Touch& began);
    void moveTouch(const Touch& moved);
    void endTouch(const Touch& ended, TouchPhase phase);
    bool scroll(Vec2 location, Vec2 notches);
    void report(TouchPhase phase);
    void dropPress();

    TouchListener* touchListener = nullptr;  ///< made when the widget first becomes touchable
    TouchHandler touchHandler;
    Touch touch;
    bool touchEnabled = false;
    bool enabled = true;
    bool bright = true;
    bool tracking = false;  ///< the handler has heard a touch begin, and not yet its end
    bool pressed = false;
    mutable Ref<Node> spares;  ///< off the stage; it is their parent, since callers may ask for one
};

}  // namespace peach
