/*
 * Gives layout elements touch handling and lookup by name. One listener feeds beginTouch,
 * moveTouch and endTouch, which pass the touch to the nearest drag view and then report to the
 * widget's own handler. The tracking flag separates the two: once it is cleared, the view goes on
 * following the touch while the handler hears no more of it. A lookup tries the descendants first
 * and the widget itself last.
 */
#include "platform/widgets/Widget.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/widgets/DragView.h"

namespace peach {
namespace {

bool contains(const Node& node, Vec2 worldPoint) {
    return node.getContentBox().contains(node.fromWorld(worldPoint));
}

/// The scroll or page view that the node is, or lies in.
DragView* findViewAround(Node* node) {
    for (; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<DragView*>(node)) return view;
    }
    return nullptr;
}

/// Searches level by level.
Node* findNearest(const Node& root, std::string_view name, bool (*fits)(const Node*)) {
    std::vector<const Node*> parents{&root};
    // The list grows while it is walked, so it is read by index: push_back could invalidate an
    // iterator.
    for (std::size_t next = 0; next < parents.size(); ++next) {
        for (Node* child : parents[next]->getChildren()) {
            if (child->getName() == name && fits(child)) return child;
            parents.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void Widget::setTouchEnabled(bool value) {
    touchEnabled = value;
    // A touch in progress is abandoned without a report, since moveTouch and endTouch stop before
    // the handler once tracking is cleared.
    if (!value) dropPress();
    // The listener is kept when touch is switched off, and takesTouchAt turns new touches away, so
    // a second one is never needed.
    if (!value || touchListener) return;

    touchListener = listenToTouches({
        .began = [this](const Touch& began) { return beginTouch(began); },
        .moved = [this](const Touch& moved) { moveTouch(moved); },
        .ended = [this](const Touch& ended) { endTouch(ended, TouchPhase::Ended); },
        .cancelled = [this](const Touch& ended) { endTouch(ended, TouchPhase::Cancelled); },
        .scrolled = [this](Vec2 location, Vec2 notches) { return scroll(location, notches); },
    });
}

void Widget::setEnabled(bool value) {
    enabled = value;
    if (!value) dropPress();
}

bool Widget::covers(Vec2 worldPoint) const {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* panel = dynamic_cast<const Panel*>(ancestor);
        if (panel && panel->isClipping() && !contains(*panel, worldPoint)) return false;
    }
    return contains(*this, worldPoint);
}

void Widget::onExit() {
    dropPress();
}

Node* Widget::search(std::string_view path, TypeTest fits) const {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        // For "a/b/c" the scope is "a/b", itself resolved by recursion. Then "c" is sought beneath
        // that one node, with no second try under another "a/b".
        const Node* scope = search(path.substr(0, slash), isA<Node>);
        return scope ? findNearest(*scope, path.substr(slash + 1), fits) : nullptr;
    }
    if (Node* found = findNearest(*this, path, fits)) return found;
    return getName() == path && fits(this) ? const_cast<Widget*>(this) : nullptr;
}

Node* Widget::getSpare(std::string_view path, TypeTest fits, Node* (*makeSpare)()) const {
    Log::missing("widget", getName() + "/" + std::string(path));
    if (!spares) spares = make<Node>();
    // Asking again for the same path and type gives the spare made before, so they do not pile up.
    for (Node* kept : spares->getChildren()) {
        if (kept->getName() == path && fits(kept)) return kept;
    }

    Node* spare = spares->addChild(makeSpare());
    spare->setName(std::string(path));
    return spare;
}

bool Widget::takesTouchAt(Vec2 location) const {
    return touchEnabled && enabled && isVisibleWithAncestors() && covers(location);
}

bool Widget::beginTouch(const Touch& began) {
    if (!takesTouchAt(began.location)) return false;
    if (DragView* view = findViewAround(this)) view->followTouch(began, TouchPhase::Began);
    touch = began;
    tracking = pressed = true;
    report(TouchPhase::Began);
    return true;
}

void Widget::moveTouch(const Touch& moved) {
    DragView* view = findViewAround(this);
    // The view hears of the move first, so that isDragging below answers for this very move.
    if (view) view->followTouch(moved, TouchPhase::Moved);
    if (!tracking) return;

    touch = moved;
    if (view && view->isDragging()) {
        // Dropped before the report, so the handler finds isPressed false. With tracking cleared,
        // this is the last the handler hears of the touch.
        dropPress();
        report(TouchPhase::Cancelled);
    } else {
        pressed = covers(moved.location);
        report(TouchPhase::Moved);
    }
}

void Widget::endTouch(const Touch& ended, TouchPhase phase) {
    if (DragView* view = findViewAround(this)) view->followTouch(ended, phase);
    if (!tracking) return;

    touch = ended;
    dropPress();
    // A widget hidden since the touch began reports a cancel even if the finger lifts over it.
    report(isVisibleWithAncestors() && covers(ended.location) ? phase : TouchPhase::Cancelled);
}

/// The wheel does what a drag that began here would: it moves the view that the widget lies in, if any.
bool Widget::scroll(Vec2 location, Vec2 notches) {
    if (!takesTouchAt(location)) return false;
    if (DragView* view = findViewAround(this)) view->scroll(notches);
    return true;
}

void Widget::report(TouchPhase phase) {
    // Through a copy, since the handler may replace itself.
    if (const auto handler = touchHandler) handler(*this, phase);
}

void Widget::dropPress() {
    tracking = pressed = false;
}

}  // namespace peach
