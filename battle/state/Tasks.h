#pragma once

#include "battle/state/GameInfo.h"

namespace peach {

/// Applies one report to a task. What `a` and `b` say depends on its type:
///
/// - the counting tasks: `a` is the fruit, prop or monster concerned;
/// - `Combo`: `b` is the combo reached;
/// - `UnuseFruit` and `ComboMiss`: `b` is 1 for a shot (of the fruit `a`) or a miss, and 0 when the battle is over;
/// - the tasks that are judged at the end: `a` is 1 if the condition holds.
void advanceTask(S_TaskInfo& task, const S_TaskDate& goal, int a, int b);

}  // namespace peach
