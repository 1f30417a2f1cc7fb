/*
 * Runs the timers, updates and actions of nodes once a frame. A node with work is enrolled in the
 * scheduler's busyNodes; runFrame walks that list for timers and updates, then for actions, and at
 * last drops nodes that left the stage or have nothing to do. Callbacks may start entries during a
 * walk, so the lists are walked by index, and startPass makes a new entry wait for the next walk
 * of its kind.
 */
#include "platform/scene/Agenda.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace peach {

void Agenda::startTimer(Method method, Ticks interval, bool repeats) {
    const auto running = std::ranges::find(timers, method, &Timer::method);
    if (repeats && running != timers.end() && running->repeats) {
        // The elapsed time is kept, so the change does not begin a new wait.
        running->interval = interval;
        return;
    }
    stopTimer(method);
    timers.push_back({method, interval, repeats, Scheduler::getInstance().timerPass});
    enrol();
}

void Agenda::stopTimer(Method method) {
    const auto running = std::ranges::find(timers, method, &Timer::method);
    if (running != timers.end()) running->method = nullptr;
}

void Agenda::stopAllTimers() {
    for (Timer& timer : timers) timer.method = nullptr;
}

void Agenda::setUpdating(bool value) {
    isUpdating = value;
    enrol();
}

void Agenda::startAction(Action action) {
    actions.push_back(
        std::make_unique<RunningAction>(RunningAction{std::move(action), {node}, Scheduler::getInstance().actionPass}));
    enrol();
}

void Agenda::stopAllActions() {
    for (const auto& running : actions) running->performance.isStopped = true;
}

bool Agenda::hasActions() const {
    return std::ranges::any_of(actions, [](const auto& running) { return !running->performance.isStopped; });
}

void Agenda::enrol() {
    if (isEnrolled || !hasWork()) return;
    isEnrolled = true;
    Scheduler::getInstance().busyNodes.emplace_back(&node);
}

bool Agenda::hasWork() const {
    return node.isOnStage() && (isUpdating || !timers.empty() || !actions.empty());
}

void Agenda::runTimers(std::int64_t pass) {
    for (std::size_t index = 0; index < timers.size() && node.isActive(); ++index) {
        if (timers[index].startPass != pass) runTimer(index);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.method; });
    if (isUpdating && node.isActive()) node.update();
}

void Agenda::runTimer(std::size_t index) {
    timers[index].elapsed += kTicksPerFrame;
    while (node.isActive()) {
        // Fetched again each round, as the method just called may have added timers and moved the
        // vector's storage.
        Timer& timer = timers[index];
        const Method method = timer.method;
        const Ticks period = timer.interval > 0 ? timer.interval : kTicksPerFrame;
        if (!method || timer.elapsed < period) return;

        timer.elapsed -= period;
        // Cleared before the call, so that the method can start itself again as a new entry.
        if (!timer.repeats) timer.method = nullptr;
        (node.*method)();
    }
}

// NOLINTBEGIN(modernize-loop-convert): what runs may add to these lists, which would spoil an iterator
void Agenda::runActions(std::int64_t pass) {
    for (std::size_t index = 0; index < actions.size(); ++index) {
        // Each entry is allocated by itself, so this reference holds even when a step starts
        // another action and the list grows.
        RunningAction& running = *actions[index];
        if (running.startPass == pass || !running.performance.mayGoOn()) continue;
        if (!std::exchange(running.hasBegun, true)) running.action->start(node);
        if (running.action->advance(running.performance, kTicksPerFrame)) running.performance.isStopped = true;
    }
    std::erase_if(actions, [](const auto& running) { return running->performance.isStopped; });
}

void Scheduler::runFrame() {
    ++timerPass;
    // The count is fixed first, so nodes that enrol meanwhile wait for the next pass. An action
    // started by a timer still advances in this frame, as the action pass counts anew.
    for (std::size_t index = 0, count = busyNodes.size(); index < count; ++index) {
        busyNodes[index]->agenda.runTimers(timerPass);
    }

    ++actionPass;
    for (std::size_t index = 0, count = busyNodes.size(); index < count; ++index) {
        busyNodes[index]->agenda.runActions(actionPass);
    }

    std::erase_if(busyNodes, [](const Ref<Node>& node) {
        // The flag must follow the list: were it left set on a dropped node, enrol would return
        // early and the node would never run again.
        node->agenda.isEnrolled = node->agenda.hasWork();
        return !node->agenda.isEnrolled;
    });
}
// NOLINTEND(modernize-loop-convert)

}  // namespace peach
