/*
 * Moves one task on by one report, in the way its type asks for. Progress is kept in the task,
 * while the target comes from the goal.
 */
#include "battle/state/Tasks.h"

namespace peach {
namespace {

/// A task that forbids something fails the moment it is broken, and is completed by holding out to the end.
void holdOut(S_TaskInfo& task, bool isOver, bool isBroken) {
    if (!isOver && isBroken) task.state = TaskState::Failed;
    // A failed task stays failed, since only an ongoing one is completed.
    if (isOver && task.state == TaskState::Ongoing) task.state = TaskState::Completed;
}

}  // namespace

void advanceTask(S_TaskInfo& task, const S_TaskDate& goal, int a, int b) {
    using enum Enum_CustomTask;
    switch (task.type) {
        case FruitKillMonster:
        case UseProp:
        case UseFruit:
        case KillMonster:
            // The match is tested first, so a report about anything else leaves the progress
            // alone.
            if (a == goal.parameter && ++task.progress >= goal.num) task.state = TaskState::Completed;
            break;
        case Combo:
            // Keeps the best: after combos of 4, 2 and 6 it stands at 6.
            if (b <= task.progress) break;
            task.progress = b;
            if (b >= goal.num) task.state = TaskState::Completed;
            break;
        case UnuseFruit: holdOut(task, b != 1, a == goal.parameter); break;
        case ComboMiss:
            // Counted before the check, so the miss that reaches the limit fails the task at once.
            if (b == 1) ++task.progress;
            holdOut(task, b != 1, task.progress >= goal.num);
            break;
        case FenceFullHp: task.state = a == 1 ? TaskState::Completed : TaskState::Failed; break;
        case TangSengFullHp:
        case KillAllMonster:
            if (a == 1) task.state = TaskState::Completed;
            break;
    }
}

}  // namespace peach
