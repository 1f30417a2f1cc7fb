#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Agenda.h"
#include "platform/scene/Touch.h"

namespace peach {

class Canvas;

inline constexpr int kOpaque = 255;
inline constexpr int kNoTag = -1;

/// How something is drawn: where its coordinates lie on the screen, and with what tint.
struct DrawState {
    Transform transform;
    Tint tint;
};

/// An element of the scene graph: it has a place in its parent, keeps its children alive, and can run timers and
/// actions and listen to input. All of that runs only while it is on the stage and not paused.
class Node : public Object {
public:
    Node() = default;
    ~Node() override;

    // Identity.

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    /// The tag of a node that stands for a value of an enumeration.
    template <class Enum>
    Enum getTagAs() const {
        return static_cast<Enum>(tag);
    }

    // Place and shape.

    Vec2 getPosition() const { return position; }
    float getX() const { return position.x; }
    float getY() const { return position.y; }

    /// Game objects override this to take their hit boxes and depth along (with `using Node::setPosition`).
    virtual void setPosition(float x, float y) { place({x, y}); }
    void setPosition(Vec2 value) { setPosition(value.x, value.y); }
    void setX(float x) { setPosition(x, position.y); }
    void setY(float y) { setPosition(position.x, y); }

    /// Moves the node without going through `setPosition`, as timed actions do.
    void place(Vec2 value) { position = value; }

    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 value) { scale = value; }
    void setScale(float value) { scale = {value, value}; }
    void setScaleX(float value) { scale.x = value; }
    void setScaleY(float value) { scale.y = value; }

    /// The point of the content box that stands at the position, and about which the node turns and scales.
    Vec2 getAnchor() const { return anchorPoint; }
    void setAnchor(Vec2 value) { anchorPoint = value; }

    Size getSize() const { return contentBox.size; }
    virtual void setSize(Size value) { contentBox.size = value; }

    /// What the node covers: in its own coordinates, and in those of its parent.
    const Rect& getContentBox() const { return contentBox; }
    Rect getBoundingBox() const { return getTransform().apply(contentBox); }

    /// From the node's own coordinates to its parent's, and to the screen's.
    Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 point) const { return getWorldTransform().apply(point); }
    Vec2 fromWorld(Vec2 point) const { return getWorldTransform().inverse().apply(point); }
    Vec2 getWorldPosition() const { return parent ? parent->toWorld(position) : position; }

    // Looks.

    bool isVisible() const { return visible; }
    bool isVisibleWithAncestors() const;
    void setVisible(bool value) { visible = value; }
    int getOpacity() const { return tint.opacity; }
    void setOpacity(int value) { tint.opacity = static_cast<std::uint8_t>(std::clamp(value, 0, kOpaque)); }
    Color getColor() const { return tint.color; }
    void setColor(Color value) { tint.color = value; }
    void setCascadeOpacity(bool value) { cascadesOpacity = value; }
    void setCascadeColor(bool value) { cascadesColor = value; }

    // The tree.

    Node* getParent() const { return parent; }

    /// The children in drawing order. Copy the list to walk it while children come and go.
    const std::vector<Ref<Node>>& getChildren() const;
    Node* getChildByTag(int wanted) const;

    /// Adds the child, at its own z-order and with its own tag unless they are given, and returns it.
    /// A child that has another parent moves over, and keeps its timers and actions.
    template <class T>
    T* addChild(T* child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        adopt(*child, z, childTag);
        return child;
    }
    template <class T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        return addChild(child.get(), z, childTag);
    }

    /// Adds the child at a position and returns it.
    template <class T>
    T* addChildAt(Vec2 at, T* child, std::optional<int> z = {}, std::optional<int> childTag = {}) {
        static_cast<Node*>(child)->setPosition(at);
        return addChild(child, z, childTag);
    }

    /// Removing a node stops its timers and actions and those of its descendants.
    void removeFromParent();
    void removeChildByTag(int wanted);
    void removeAllChildren();

    /// Children with a higher z-order are drawn later; those below 0 are behind their parent.
    int getZOrder() const { return zOrder; }
    void setZOrder(int value);

    // Time.

    bool isOnStage() const { return onStage; }
    bool isPaused() const { return paused; }
    bool isActive() const { return onStage && !paused; }

    /// Pausing concerns this node alone, never its children, and does not nest.
    void pause() { paused = true; }
    void resume() { paused = false; }

    /// Calls the member function every `interval` seconds (0: every frame). Scheduling it again keeps its phase.
    template <class T>
    void schedule(void (T::*method)(), float interval = 0) {
        agenda.startTimer(static_cast<Agenda::Method>(method), toTicks(interval), true);
    }

    /// Calls the member function once, after `seconds`. Scheduling it again restarts the wait.
    template <class T>
    void scheduleOnce(void (T::*method)(), float seconds) {
        agenda.startTimer(static_cast<Agenda::Method>(method), toTicks(seconds), false);
    }

    template <class T>
    void unschedule(void (T::*method)()) {
        agenda.stopTimer(static_cast<Agenda::Method>(method));
    }

    void unscheduleAll() { agenda.stopAllTimers(); }

    void run(Action action) { agenda.startAction(std::move(action)); }
    void stopAllActions() { agenda.stopAllActions(); }
    bool isRunningActions() const { return agenda.hasActions(); }

    // Input.

    /// The listener lives as long as the node; keep the pointer to switch it off and on.
    TouchListener* listenToTouches(TouchListener listener);
    void listenToKeys(std::function<void(KeyCode)> onReleased) { keyListener = std::move(onReleased); }

    // Drawing.

    /// Draws the node and its descendants, if it is visible.
    void visit(Canvas& canvas, const DrawState& inherited);

protected:
    /// The node, with its descendants, has entered or left the stage.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Called once a frame after the node's timers, from `setUpdating(true)` on. Removing the node only suspends it.
    virtual void update() {}
    void setUpdating(bool value) { agenda.setUpdating(value); }

    /// Draws the node itself, in its own coordinates.
    virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}

    /// Draws the node between its children. Nodes that clip wrap this.
    virtual void drawWithChildren(Canvas& canvas, const DrawState& state);

    /// For nodes whose content does not start at their origin.
    void setContentBox(const Rect& value) { contentBox = value; }

private:
    friend class Agenda;
    friend class Scheduler;
    friend class InputDispatcher;
    friend class Stage;

    void adopt(Node& child, std::optional<int> z, std::optional<int> childTag);
    void leaveParent();
    void enterStage();
    void leaveStage();
    void stopTimersAndActions();

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorPoint;
    Rect contentBox;
    Tint tint;
    bool visible = true;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    bool onStage = false;
    bool paused = false;

    Node* parent = nullptr;
    mutable std::vector<Ref<Node>> children;
    mutable bool areChildrenSorted = true;
    int zOrder = 0;
    std::uint64_t arrival = 0;  ///< breaks ties of z-order
    int tag = kNoTag;
    std::string name;

    Agenda agenda{*this};
    std::vector<std::unique_ptr<TouchListener>> touchListeners;
    std::function<void(KeyCode)> keyListener;
};

/// A node as large as the screen.
class Layer : public Node {
public:
    Layer() { setContentBox(screen::kBounds); }
};

/// The root of what the stage shows.
class Scene final : public Layer {
public:
    Scene() = default;
    explicit Scene(Node* content) { addChild(content); }
};

}  // namespace peach
