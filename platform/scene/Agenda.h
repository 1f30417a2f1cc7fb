#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Actions.h"

namespace peach {

/// What one node does as time passes: its timers, its per-frame update and its actions.
/// Game code reaches it through `Node`.
class Agenda {
public:
    using Method = void (Node::*)();

    explicit Agenda(Node& node) : node(node) {}

    void startTimer(Method method, Ticks interval, bool repeats);
    void stopTimer(Method method);
    void stopAllTimers();

    void setUpdating(bool value);

    void startAction(Action action);
    void stopAllActions();
    bool hasActions() const;

    /// Tells the scheduler about the node, if it is on the stage and has something to do.
    void enrol();

private:
    friend class Scheduler;

    struct Timer {
        Method method;
        Ticks interval;
        bool repeats;
        std::int64_t startPass;
        Ticks elapsed = 0;
    };

    struct RunningAction {
        Action action;
        Performance performance;
        std::int64_t startPass;
        bool hasBegun = false;
    };

    bool hasWork() const;
    void runTimers(std::int64_t pass);
    void runTimer(std::size_t index);
    void runActions(std::int64_t pass);

    Node& node;
    // Callbacks may start and stop entries while these lists are walked. So a stopped entry is only marked (a timer by
    // a null method), and swept out after the walk.
    std::vector<Timer> timers;
    std::vector<std::unique_ptr<RunningAction>> actions;
    bool isUpdating = false;
    bool isEnrolled = false;
};

/// Gives each frame to the nodes that have something to do: first all timers and updates, then all actions.
/// What is started during one of these two passes first advances in the next frame.
class Scheduler : public Singleton<Scheduler> {
public:
    void runFrame();

private:
    friend class Agenda;

    std::vector<Ref<Node>> busyNodes;
    std::int64_t timerPass = 0;
    std::int64_t actionPass = 0;
};

}  // namespace peach
